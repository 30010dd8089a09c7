#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <string_view>

// One multiple-choice question: the options are shown in stored order and
// RightOption is the number (1 to 4) of the right one.
struct QuizQuestion {
    std::string_view QuestionText;
    std::array<std::string_view, 4> OptionTexts;
    std::int16_t RightOption;
};

// The 250 questions of one level, numbered 1 to 250.
class QuestionSet {
public:
    static constexpr int Size = 250;
    using Entries = std::array<QuizQuestion, Size>;

    constexpr explicit QuestionSet(const Entries &entries) : entries_(entries) {}

    // Entry number k, 1 <= k <= 250.
    const QuizQuestion &operator[](int k) const {
        assert(k >= 1 && k <= Size);
        return entries_[static_cast<std::size_t>(k - 1)];
    }

private:
    const Entries &entries_;
};

extern const QuestionSet QuestionSet1;
extern const QuestionSet QuestionSet2;
extern const QuestionSet QuestionSet3;
extern const QuestionSet QuestionSet4;
extern const QuestionSet QuestionSet5;
extern const QuestionSet QuestionSet6;
