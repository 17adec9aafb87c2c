// The assertion the scenarios make of a disk: between two snapshots exactly the changes named.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "simulation/sweeps/disk_snapshot.h"

namespace kit {

// Passes when the changes from before to after are exactly the expected ones (any order).
testing::AssertionResult ChangedExactly(const DiskSnapshot& before, const DiskSnapshot& after,
                                        const std::vector<DiskChange>& expected = {});

}  // namespace kit
