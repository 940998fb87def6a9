// The screen texts the game ships (data/config/1_text.cfg), read as the game reads them
// from a home of the test's own, with the message boxes and log lines of the reading
// captured; the texts are freed again at the end.
//
//     Mitgelieferte_Texte texte;
//     ASSERT_NO_FATAL_FAILURE(texte.laden());
#pragma once
#include "box_capture.h"
#include "config_home.h"
#include "menu/menu.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

struct Mitgelieferte_Texte {
    Config_Home home;
    Box_Capture cap;
    void laden()
    {
        std::ifstream in(TESSAROL_SOURCE_DIR "/data/config/1_text.cfg", std::ios::binary);
        ASSERT_TRUE(in);
        std::stringstream ss;
        ss << in.rdbuf();
        home.config("1_text.cfg", ss.str());
        Text_cfg_Init();
    }
    ~Mitgelieferte_Texte() { Text_cfg_Befreien(); }
};
