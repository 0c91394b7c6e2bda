#pragma once
// The main of a GUI test program: GoogleTest over a wx application that is
// started but never enters its own loop (the tests run the modal loops).

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>

inline int ExecutaTestesWx(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    wxApp::SetInstance(new wxApp());
    if (!wxEntryStart(argc, argv)) return 1;
    wxTheApp->CallOnInit();
    const int r = RUN_ALL_TESTS();
    wxEntryCleanup();
    return r;
}
