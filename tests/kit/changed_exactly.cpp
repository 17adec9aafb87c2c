// The disk-change assertion: what was expected and not made, and what was made unexpected.
#include "tests/kit/changed_exactly.h"

#include <algorithm>

namespace kit {

testing::AssertionResult ChangedExactly(const DiskSnapshot& before, const DiskSnapshot& after,
                                        const std::vector<DiskChange>& expected) {
    std::vector<DiskChange> missing = expected;
    std::vector<DiskChange> unexpected;
    for (const DiskChange& change : ChangesBetween(before, after)) {
        const auto it = std::find(missing.begin(), missing.end(), change);
        if (it != missing.end())
            missing.erase(it);
        else
            unexpected.push_back(change);
    }
    if (missing.empty() && unexpected.empty()) return testing::AssertionSuccess();
    auto failure = testing::AssertionFailure();
    if (!unexpected.empty()) failure << "changes not expected: " << Describe(unexpected) << "\n";
    if (!missing.empty()) failure << "expected changes not made: " << Describe(missing) << "\n";
    return failure;
}

}  // namespace kit
