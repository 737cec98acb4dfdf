/*
 * Runs the tests from the project's root only, since they use relative paths; listing them works
 * anywhere.
 */
#include <filesystem>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (!std::filesystem::exists("tests/support")) {
        std::fputs("Run the tests from the project's root folder.\n", stderr);
        if (!GTEST_FLAG_GET(list_tests)) return 1;
    }
    return RUN_ALL_TESTS();
}
