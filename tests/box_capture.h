// Captures message boxes and debug lines for the duration of a test. Damage that an
// earlier test's reading reported (and that a start would end on) is cleared, so that the
// boxes a test sees are its own.
#pragma once
#include "os/os_msgbox.h"
#include "os/os_msgbox_test.h"
#include "platform/msg.h"
#include "platform/msg_test.h"
#include "platform/read_config.h"

#include <string>
#include <vector>

struct Box_Capture {
    struct Box {
        std::string caption, text;
    };
    static std::vector<Box>& boxes()
    {
        static std::vector<Box> b;
        return b;
    }
    static std::vector<std::string>& log()
    {
        static std::vector<std::string> l;
        return l;
    }
    Box_Capture()
    {
        boxes().clear();
        log().clear();
        Read_Config_Schaden_Loeschen();
        Os_Message_Box_Hook_Setzen([](const char* c, const char* t) { boxes().push_back({c, t}); });
        Msg_Log_Hook_Setzen([](int, const char* t) { log().push_back(t); });
    }
    ~Box_Capture()
    {
        Read_Config_Schaden_Loeschen();
        Os_Message_Box_Hook_Setzen(nullptr);
        Msg_Log_Hook_Setzen(nullptr);
    }
    bool logged(const std::string& part) const
    {
        for (auto& l : log())
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
};
