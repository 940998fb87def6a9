// A scratch save file for the block round trips: a writer and a reader run inside a
// scrambled section of the binary stream, as the save game runs them.
#pragma once
#include "platform/io.h"
#include "platform/io_test.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

struct Save_Datei {
    std::filesystem::path pfad;
    Save_Datei()
    {
        static int zaehler = 0;
        pfad = std::filesystem::temp_directory_path() /
               ("tessarol_save_" + std::to_string(::getpid()) + "_" + std::to_string(zaehler++) + ".sav");
        IO_Exit_Hook_Setzen([](int) {});
    }
    ~Save_Datei()
    {
        IO_Exit_Hook_Setzen(nullptr);
        std::filesystem::remove(pfad);
    }
    int schreiben(const std::function<int(FILE*)>& block)
    {
        FILE* f = IO_Open_Write(pfad.c_str());
        if (!f) return 0;
        IO_Begin_Write_Scrambled(f);
        int ok = block(f);
        IO_End_Write_Scrambled(f);
        IO_Close(f);
        return ok;
    }
    int lesen(const std::function<int(FILE*)>& block)
    {
        FILE* f = IO_Open_Read(pfad.c_str());
        if (!f) return 0;
        IO_Begin_Read_Scrambled(f);
        int ok = block(f);
        int pruefung = IO_End_Read_Scrambled(f);
        IO_Close(f);
        return pruefung == 0 ? ok : 0; // the stream reports its error count
    }
};
