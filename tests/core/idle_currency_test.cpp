/*
 * Tests an amount kept as a decimal fraction and a power of ten, so 2000 is 0.2 with exponent 4.
 * The tests go from arithmetic and ordering to the texts shown and saved, then to long runs which
 * prove that whole numbers come through saving, loading and adding unchanged. The last ones feed
 * in amounts out of range or not finite. Some checks compare the two fields and others the worth,
 * and the two can differ.
 */
#include "core/idle_currency.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

namespace wrigglet {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(IdleCurrency, NumbersAndArithmeticGiveTheExpectedFields) {
  using A = IdleCurrency;
  // 900 + 200 is 1100, stored as 0.11 with exponent 4. Taking 6 from 5 stops at 0, yet taking an
  // amount from one that is thirty powers of ten smaller leaves the larger with a minus sign.
  // Multiplying by a negative number gives 0.
  const std::pair<A, A> cases[] = {
      {1, {0.1, 1}},
      {2000, {0.2, 4}},
      {0.3, {0.3, 0}},
      {-7, {-7, 0}},
      {true, {1, 0}},
      {A(900) + 200, {0.11, 4}},
      {A(1000) - 998, {0.2, 1}},
      {A(5) - 6, {0, 0}},
      {A(0.5, 30) + A(0.5, 10), {0.5, 30}},
      {A(0.5, 10) - A(0.5, 40), {-0.5, 40}},
      {A(300) * 0.5F, {0.15, 3}},
      {A(300) * -2, {0, 0}},
      {A(0.5, 400) * A(0.4, 400), {0.2, 800}},
      {A(250) / 100, {0.25, 1}},
      {++A(0.5, 3), {1.5, 3}},
  };
  for (const auto& [actual, expected] : cases) {
    SCOPED_TRACE(expected.GetStringForSave());
    EXPECT_NEAR(actual.Value, expected.Value, 1e-12);
    EXPECT_EQ(actual.Exp, expected.Exp);
  }
  EXPECT_GT((A(0.1, 17) + A(0.9, 1)).Value, 0.1) << "terms 16 digits apart are still added";
  // A fraction of 0 is worth nothing whatever its exponent, so this is a division by zero.
  EXPECT_THROW(A(1) / A(0, 5), std::domain_error);
}

TEST(IdleCurrency, ComparesByWorth) {
  const IdleCurrency rising[] = {-5, 0, 0.5, 1, 999, 1000, 999'999, 1e6, {0.1, 400}, {0.2, 400}};
  for (std::size_t a = 0; a < std::size(rising); ++a) {
    for (std::size_t b = 0; b < std::size(rising); ++b) {
      // The right side is 1, 0 or -1 by position in the rising list, so each pair is checked both
      // ways round and against itself.
      EXPECT_EQ(IdleCurrency::Compare(rising[a], rising[b]), (a > b) - (a < b)) << a << " " << b;
    }
  }
  EXPECT_TRUE(IdleCurrency(0, 5) == 0);
  EXPECT_TRUE(IdleCurrency(0, 50) < 1);
  EXPECT_TRUE(IdleCurrency(0.5, 4) == IdleCurrency(5, 3));
  // Both are worth 5000, but Equals compares the fields as they stand.
  EXPECT_FALSE(IdleCurrency(0.5, 4).Equals({5, 3}));
}

TEST(IdleCurrency, ShortTexts) {
  // Two decimals are kept, so 1.005 thousand shows as 1.01K, and 999,999 rounds to 1000K without
  // moving on to M. Letter pairs start at 10 to the 15th and advance every three powers: exponent
  // 91 is 25 steps on, hence az, and 94 starts ba. After fz the power itself is written.
  const std::pair<IdleCurrency, const char*> cases[] = {
      {0, "0"},           {-5, "0"},          {0.3, ""},           {2.5, "3"},
      {950, "950"},       {999, "999"},       {999.5, "999.5"},    {1000, "1K"},
      {1005, "1.01K"},    {12'340, "12.34K"}, {999'999, "1000K"},  {1.5e6, "1.5M"},
      {2e9, "2B"},        {3.25e14, "325T"},  {{0.1, 16}, "1aa"},  {{0.1, 19}, "1ab"},
      {{0.1, 91}, "1az"}, {{0.1, 94}, "1ba"}, {{0.1, 481}, "1fz"}, {{0.15, 484}, "1.5+e483"},
  };
  for (const auto& [amount, text] : cases) EXPECT_EQ(amount.ToShortString(), text);
  EXPECT_EQ(IdleCurrency(0.3).ToShortString(true), ".3");
  EXPECT_EQ(IdleCurrency(1.5e6).GetShortStringSuffix(), "M");
}

TEST(IdleCurrency, LongTexts) {
  EXPECT_EQ(IdleCurrency(12.5).ToLongString(), "12.5");
  EXPECT_EQ(IdleCurrency(12'340).ToLongString(), "12.34 Thousand");
  EXPECT_EQ(IdleCurrency(0.2, 16).ToLongString(), "2 Quadrillion");
  EXPECT_EQ(IdleCurrency(0.2, 241).ToLongString(), "2 Novemseptuagintillion");
  // Past the last name in the list the power of ten is written instead.
  EXPECT_EQ(IdleCurrency(0.2, 244).ToLongString(), "2+e243");
  EXPECT_EQ(IdleCurrency(12'340).ToExponentForm(), "12.34+e3");
}

TEST(IdleCurrency, SavedTextsRoundTrip) {
  // The text is the fraction, a hyphen and the exponent. Negative amounts are saved as 0, a
  // negative exponent is written as 0, and the fraction is cut to fifteen decimals.
  const std::pair<IdleCurrency, const char*> cases[] = {{1500, "0.15-4"},
                                                        {0, "0-0"},
                                                        {-3, "0-0"},
                                                        {{0.5, -2}, "0.5-0"},
                                                        {1.0 / 3, "0.333333333333333-0"},
                                                        {0.00005, "0.000050000000000-0"}};
  for (const auto& [amount, text] : cases) {
    EXPECT_EQ(amount.ToStoredText(), text);
    EXPECT_EQ(IdleCurrency::FromStoredText(text).value().ToStoredText(), text);
  }
  // The hyphen separates the two fields, so a text without one or with a leading minus is refused,
  // as are fractions that are not finite and exponents too large for an int.
  for (const char* text : {"", "15", "-0.5-3", "0.5-x", "nan-3", "inf-3", "0.5-99999999999"}) {
    EXPECT_FALSE(IdleCurrency::FromStoredText(text).has_value()) << text;
  }

  IdleCurrency amount;
  amount.SetValueFromString(IdleCurrency(0.15, 4).GetStringForSave());
  EXPECT_TRUE(amount.Equals({0.15, 4}));
}

TEST(IdleCurrency, CountingUpThroughTheSaveNeverLosesOne) {
  IdleCurrency count;
  for (int expected = 1; expected <= 5000; ++expected) {
    // Saves and loads after every step. The cast to int cuts off decimals, so the slightest
    // rounding down would show as a lost count.
    count = IdleCurrency::FromStoredText((count + 1).ToStoredText()).value();
    ASSERT_EQ(static_cast<int>(count), expected);
  }
}

/// Whole numbers are counts of maggots and prices, and must survive every road that they take.
void ExpectExactWhole(double whole) {
  SCOPED_TRACE(testing::Message() << std::fixed << whole);
  const IdleCurrency amount(whole);
  const IdleCurrency stored = IdleCurrency::FromStoredText(amount.ToStoredText()).value();
  EXPECT_TRUE(stored.Equals(amount)) << stored.ToStoredText();
  EXPECT_EQ(IdleCurrency::Compare(stored, whole), 0);
  // Neighbouring whole numbers must stay distinct, so a comparison may not treat close amounts as
  // equal.
  EXPECT_LT(stored, whole + 1);
  EXPECT_GT(stored, whole - 1);
  EXPECT_EQ(stored.RealValue(), whole);
  // Sums must end in the very same fields as the direct conversion, not merely in the same worth.
  EXPECT_TRUE((IdleCurrency(whole - 1) + 1).Equals(amount));
  EXPECT_TRUE((IdleCurrency(whole + 2) - 2).Equals(amount));
}

TEST(IdleCurrency, EveryCountIsExactThroughTheSaveAndBack) {
  for (int count = 1; count <= 1'000'000; ++count) {
    const IdleCurrency amount(count);
    const IdleCurrency stored = IdleCurrency::FromStoredText(amount.ToStoredText()).value();
    // One plain condition decides for each count; the detailed check runs only for a count that
    // failed, to show which step went wrong. Format is compared below 1000 alone, where its value
    // is the number itself.
    const bool isExact = stored.Equals(amount) && stored == count && stored > count - 1 &&
                         stored < count + 1 && static_cast<int>(stored) == count &&
                         stored.ToInt() == count && (IdleCurrency(count + 2) - 2).Equals(amount) &&
                         (count >= 1000 || IdleCurrency::Format(stored).Value == count);
    if (!isExact) ExpectExactWhole(count);
    ASSERT_TRUE(isExact) << count;
  }
}

TEST(IdleCurrency, LargeWholeNumbersAreExactAndLargerOnesCompareInOrder) {
  // A spread of digits at every length up to 10^15.
  std::uint64_t digits = 7;
  for (double whole = 1e6; whole < 1e15; whole *= 10) {
    for (int sample = 0; sample < 200; ++sample) {
      // Unsigned overflow wraps by definition, and the fixed start makes every run test the same
      // numbers.
      digits = digits * 6364136223846793005U + 1442695040888963407U;
      // The shift leaves 44 bits, so the quotient lies from 0 up to 1 and the result from whole up
      // to ten times whole, which covers one length of number.
      ExpectExactWhole(
          std::floor(whole + static_cast<double>(digits >> 20) / (1ULL << 44) * whole * 9));
    }
  }
  ExpectExactWhole(1e15);

  std::vector<IdleCurrency> rising;
  // Fractions rise within an exponent and stay below 1, so the whole list rises. It crosses 308,
  // near which a double's range ends, so comparing cannot rest on converting to double.
  for (const int exp : {15, 16, 17, 18, 22, 23, 40, 307, 308, 309, 483, 100'000}) {
    for (const double mantissa : {0.1, 0.123456789012345, 0.5, 0.999999999999999}) {
      rising.emplace_back(mantissa, exp);
    }
  }
  for (std::size_t a = 0; a < rising.size(); ++a) {
    const IdleCurrency stored = IdleCurrency::FromStoredText(rising[a].ToStoredText()).value();
    EXPECT_EQ(stored, rising[a]) << rising[a].ToStoredText();
    // One may be too small to change such an amount, but it must never make it smaller.
    EXPECT_GE(rising[a] + 1, rising[a]);
    for (std::size_t b = 0; b < rising.size(); ++b) {
      EXPECT_EQ(IdleCurrency::Compare(rising[a], rising[b]), (a > b) - (a < b))
          << rising[a].ToStoredText() << " " << rising[b].ToStoredText();
    }
  }
}

TEST(IdleCurrency, ConversionsKnowTheirRange) {
  // Decimals are cut off before the range is judged, so 255.9 still fits a byte.
  EXPECT_EQ(static_cast<std::uint8_t>(IdleCurrency(255.9)), 255);
  EXPECT_THROW((void)static_cast<std::uint8_t>(IdleCurrency(256)), std::overflow_error);
  EXPECT_THROW((void)static_cast<int>(IdleCurrency(3e9)), std::overflow_error);
  EXPECT_THROW((void)static_cast<float>(IdleCurrency(0.1, 38)), std::overflow_error);
  EXPECT_THROW((void)static_cast<double>(IdleCurrency(0.1, 308)), std::overflow_error);
  // Unlike the casts, the named conversions do not throw: ToInt stops at the largest int and
  // GetFloat gives infinity.
  EXPECT_EQ(IdleCurrency(0.1, 400).ToInt(), std::numeric_limits<int>::max());
  EXPECT_TRUE(std::isinf(IdleCurrency(0.1, 40).GetFloat()));
}

TEST(IdleCurrency, NonFiniteAndAbsurdAmountsStayFinite) {
  const IdleCurrency absurd[] = {kInfinity,
                                 -kInfinity,
                                 std::nan(""),
                                 {kInfinity, 3},
                                 {std::nan(""), 3},
                                 {1e308, std::numeric_limits<int>::max()},
                                 {0, std::numeric_limits<int>::max()},
                                 {1e-300, std::numeric_limits<int>::min()}};
  for (const IdleCurrency a : absurd) {
    for (const IdleCurrency b : absurd) {
      for (const IdleCurrency result : {a, a + b, a - b, a * b}) {
        // Loading refuses fractions that are not finite, so a text that loads again proves that
        // the result was finite.
        EXPECT_TRUE(IdleCurrency::FromStoredText(result.ToStoredText()).has_value());
        EXPECT_LT(result.ToShortString().size(), 20U);
      }
    }
  }
  // Not-a-number counts as nothing, while infinity becomes a huge amount that still compares as
  // larger.
  EXPECT_TRUE(IdleCurrency(std::nan("")) == 0);
  EXPECT_TRUE(IdleCurrency(kInfinity) > 1e300);
}

}  // namespace
}  // namespace wrigglet
