// The portable panel under long random sequences (see RandomSequence.h).
#include "core/tests/RandomSequence.h"

namespace {

using coretest::FromEnvironment;
using coretest::RandomSequence;

TEST_P(RandomSequence, StateSettingsAndMessagesStaySane) { RunSequence(); }

INSTANTIATE_TEST_SUITE_P(Seeds, RandomSequence, testing::Range(1, 1 + FromEnvironment("QOR_RANDOM_SEEDS", 16)));

}  // namespace
