#pragma once
// Where the build put the generated sounds (set by the test registration).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace shashki {

inline std::string dataDir() {
    const char* dir = std::getenv("SHASHKI_DATA_DIR");
    EXPECT_NE(dir, nullptr) << "SHASHKI_DATA_DIR is not set";
    return dir ? dir : "data";
}

}  // namespace shashki
