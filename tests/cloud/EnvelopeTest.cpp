// The service's envelope check on damaged input: never a crash, and never a pass for an
// envelope whose signed parts changed.
#include "Envelope.h"

#include <gtest/gtest.h>

#include <random>

#include "CloudTestEnv.h"

namespace {

TEST(EnvelopeTest, DamagedEnvelopesPassOnlyWithTheirSignedPartsIntact) {
    const std::int64_t now = NowMs();
    const std::string good = MakeEnvelope("kelpmoor+fuzz7", now, R"({"money":3})", "Tst0Salt99");
    ASSERT_EQ(CheckEnvelope(good, "Tst0Salt99", now, 300000).ret, Ret::Ok);
    std::mt19937 random(11);
    for (int i = 0; i < 3000; ++i) {
        std::string text = good;
        if (i % 5 == 4) text.assign(static_cast<std::size_t>(random() % 128), '\0');
        for (int k = 0; k < 1 + i % 3 && !text.empty(); ++k)
            text[random() % text.size()] = static_cast<char>(random() % 256);
        const EnvelopeCheck check = CheckEnvelope(text, "Tst0Salt99", now, 300000);
        if (check.ret != Ret::Ok) continue;
        // Only the payload is outside the signature: everything signed must be the original.
        EXPECT_EQ(check.envelope.openid, "kelpmoor+fuzz7") << text;
        EXPECT_EQ(check.envelope.timestamp, now) << text;
    }
}

}  // namespace
