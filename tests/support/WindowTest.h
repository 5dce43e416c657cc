// WindowTest, a test fixture holding a main window over the fakes, made before each test.
#pragma once
#include "TestPlatform.h"
#include <gtest/gtest.h>
#include <memory>

struct WindowTest : ::testing::Test {
    TestPlatform p;
    std::unique_ptr<TestWindow> window;
    TfrmMain* w = nullptr;

    void SetUp() override
    {
        window = std::make_unique<TestWindow>(p);
        w = window->window.get();
    }
    // The window goes first, before anything a derived fixture holds (its folders, say).
    void TearDown() override { window.reset(); }
};
