// The program puts every part with its page list into the selection list before anything else; the tests
// of the windows, the pages and the output find them there as it does.

#include "module_pages/ModulSeiten.h"

#include <gtest/gtest.h>

namespace {

class TSeitenlistenUmgebung : public testing::Environment {
public:
    void SetUp() override { registriereSeitenlisten(); }
};

// Part of the test program itself (not of a library), so the linker keeps it.
[[maybe_unused]] testing::Environment* const umgebung =
    testing::AddGlobalTestEnvironment(new TSeitenlistenUmgebung);

} // namespace
