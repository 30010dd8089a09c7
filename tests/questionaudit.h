#pragma once

// Computes the figures of a question set from its compiled entries, so that a
// table of expected figures per set can be compared with them.

#include "questions/quizquestion.h"

#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <array>
#include <cctype>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace audit {

// One text of a set: field 0 is the question, 1 to 4 the options.
struct TextRef {
    int entry;
    int field;
    friend auto operator<=>(const TextRef &, const TextRef &) = default;
};

inline std::string_view textOf(const QuestionSet &set, TextRef ref) {
    const QuizQuestion &q = set[ref.entry];
    return ref.field == 0 ? q.QuestionText : q.OptionTexts[static_cast<std::size_t>(ref.field - 1)];
}

template <class F> void forEachText(const QuestionSet &set, F f) {
    for (int entry = 1; entry <= QuestionSet::Size; ++entry)
        for (int field = 0; field <= 4; ++field)
            f(TextRef{entry, field}, textOf(set, TextRef{entry, field}));
}

// A catch-all option: it stands for the other options, or none of them.
struct CatchAll {
    std::string_view text;
    int option;
    std::vector<int> entries; // where it stands, ascending
    std::vector<int> keyed;   // where it is the key
};

// The texts the sets use as catch-alls, whatever their case.
inline bool isCatchAll(std::string_view text) {
    static const std::set<std::string> kinds{
        // the none kind
        "none of the above",
        "none of the  above",
        "none of these",
        "none",
        // the all kind
        "all of the above",
        "all the above",
        "all of these",
        "all the three",
        // the both kind, joining two options
        "both of these",
        "both the above",
        "from both",
        "both 1 and 2",
        "both (1) and (2)",
        "both (1) and (3)",
        "both (b) and (c)",
        "both 'a' and 'b'",
        "both the charge",
        // another kind
        "not known",
    };
    std::string lower(text);
    for (char &c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return kinds.count(lower) > 0;
}

// Every catch-all of the set, grouped by text and option place.
inline std::vector<CatchAll> catchAllsOf(const QuestionSet &set) {
    std::map<std::pair<std::string_view, int>, CatchAll> found;
    for (int entry = 1; entry <= QuestionSet::Size; ++entry) {
        const QuizQuestion &q = set[entry];
        for (int option = 1; option <= 4; ++option) {
            const std::string_view text = q.OptionTexts[static_cast<std::size_t>(option - 1)];
            if (!isCatchAll(text))
                continue;
            CatchAll &c = found[{text, option}];
            c.text = text;
            c.option = option;
            c.entries.push_back(entry);
            if (q.RightOption == option)
                c.keyed.push_back(entry);
        }
    }
    std::vector<CatchAll> all;
    for (auto &[where, c] : found)
        all.push_back(c);
    return all;
}

// A question folded for comparison: lower case, with blanks and marks left out.
inline QString folded(std::string_view text) {
    QString s;
    for (char c : text)
        if (std::isalnum(static_cast<unsigned char>(c)))
            s += QLatin1Char(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return s;
}

inline QString average(long total, int count, int decimals) {
    return QString::number(static_cast<double>(total) / count, 'f', decimals);
}

// The measures of a set that do not depend on its own table.
struct Figures {
    std::array<int, 4> keys{};
    int longestQuestion = 0;
    std::vector<int> longestQuestionAt;
    int shortestQuestion = 1000;
    std::vector<int> shortestQuestionAt;
    int longestOption = 0;
    std::vector<TextRef> longestOptionAt;
    std::vector<TextRef> oneCharacterOptions;
    long questionCharacters = 0;
    long optionCharacters = 0;
    std::map<char, std::vector<TextRef>> marks; // every character but letters, digits and the blank
    std::vector<TextRef> doubleBlanks;
    std::vector<TextRef> blankBeforeApostropheS;
    std::vector<int> questionsEndingInQuestionMark;
    std::vector<TextRef> questionMarksElsewhere;
    std::vector<int> equalOptions;
    std::vector<TextRef> namingOthersByNumber;
    int optionsReferringAbove = 0;
    std::set<int> entriesReferringAbove;
    std::set<int> entriesNamingByPlace; // above, or "Both of these" and the like for the two before
    std::set<int> entriesWithCatchAll;
    std::vector<std::pair<int, int>> repeatedQuestions;
    std::vector<TextRef> ruleBreaks; // empty text, a blank at an end, a character outside 0x20 to 0x7E

    long totalCharacters() const { return questionCharacters + optionCharacters; }
};

inline Figures figuresOf(const QuestionSet &set) {
    Figures f;
    std::map<std::string_view, int> questionAt;
    for (int entry = 1; entry <= QuestionSet::Size; ++entry) {
        const QuizQuestion &q = set[entry];
        if (q.RightOption >= 1 && q.RightOption <= 4)
            ++f.keys[static_cast<std::size_t>(q.RightOption - 1)];
        const int length = static_cast<int>(q.QuestionText.size());
        if (length > f.longestQuestion)
            f.longestQuestionAt.clear();
        if (length >= f.longestQuestion) {
            f.longestQuestion = length;
            f.longestQuestionAt.push_back(entry);
        }
        if (length < f.shortestQuestion)
            f.shortestQuestionAt.clear();
        if (length <= f.shortestQuestion) {
            f.shortestQuestion = length;
            f.shortestQuestionAt.push_back(entry);
        }
        if (q.QuestionText.ends_with('?'))
            f.questionsEndingInQuestionMark.push_back(entry);
        if (auto [it, added] = questionAt.emplace(q.QuestionText, entry); !added)
            f.repeatedQuestions.emplace_back(it->second, entry);

        std::set<std::string_view> options;
        bool refersAbove = false;
        for (int option = 1; option <= 4; ++option) {
            const std::string_view text = q.OptionTexts[static_cast<std::size_t>(option - 1)];
            const int size = static_cast<int>(text.size());
            if (size > f.longestOption)
                f.longestOptionAt.clear();
            if (size >= f.longestOption) {
                f.longestOption = size;
                f.longestOptionAt.push_back({entry, option});
            }
            if (size == 1)
                f.oneCharacterOptions.push_back({entry, option});
            options.insert(text);
            if (isCatchAll(text))
                f.entriesWithCatchAll.insert(entry);
            // "none of the above", "ALL THE ABOVE" and the like speak of the options above.
            static const QRegularExpression above(QStringLiteral("\\bthe +above$"),
                                                  QRegularExpression::CaseInsensitiveOption);
            if (above.match(QString::fromLatin1(text.data(), size)).hasMatch()) {
                ++f.optionsReferringAbove;
                refersAbove = true;
            }
            // "Both 1 and 2", "BOTH (1) and (3)", "Both (b) and (c)": an option that names
            // others by their number or letter.
            const QString s = QString::fromLatin1(text.data(), size);
            static const QRegularExpression byPlace(
                QStringLiteral(
                    "(^|\\W)(\\([1-4a-d]\\)|'[a-d]'|[1-4])\\s+and\\s+(\\([1-4a-d]\\)|'[a-d]'|[1-4])(\\W|$)"),
                QRegularExpression::CaseInsensitiveOption);
            if (byPlace.match(s).hasMatch())
                f.namingOthersByNumber.push_back({entry, option});
        }
        if (refersAbove)
            f.entriesReferringAbove.insert(entry);
        for (std::string_view text : q.OptionTexts) {
            const QString s = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
            static const QStringList theTwoBefore{QStringLiteral("both of these"),
                                                  QStringLiteral("both the above"),
                                                  QStringLiteral("from both")};
            if (refersAbove || theTwoBefore.contains(s, Qt::CaseInsensitive))
                f.entriesNamingByPlace.insert(entry);
        }
        if (options.size() < 4)
            f.equalOptions.push_back(entry);
    }

    forEachText(set, [&f](TextRef ref, std::string_view text) {
        (ref.field == 0 ? f.questionCharacters : f.optionCharacters) += static_cast<long>(text.size());
        if (text.empty() || text.front() == ' ' || text.back() == ' ')
            f.ruleBreaks.push_back(ref);
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (c < 0x20 || c > 0x7E) {
                f.ruleBreaks.push_back(ref);
                continue;
            }
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != ' ')
                f.marks[c].push_back(ref);
            if (c == '?' && !(ref.field == 0 && i + 1 == text.size()))
                f.questionMarksElsewhere.push_back(ref);
        }
        if (text.find("  ") != std::string_view::npos)
            f.doubleBlanks.push_back(ref);
        if (text.find(" 's") != std::string_view::npos)
            f.blankBeforeApostropheS.push_back(ref);
    });
    return f;
}

// Question texts that stand in both sets, as pairs of entry numbers.
inline std::vector<std::pair<int, int>> sharedQuestions(const QuestionSet &a, const QuestionSet &b) {
    std::map<std::string_view, int> inB;
    for (int entry = 1; entry <= QuestionSet::Size; ++entry)
        inB.emplace(b[entry].QuestionText, entry);
    std::vector<std::pair<int, int>> shared;
    for (int entry = 1; entry <= QuestionSet::Size; ++entry)
        if (auto it = inB.find(a[entry].QuestionText); it != inB.end())
            shared.emplace_back(entry, it->second);
    return shared;
}

// One entry of one level.
struct EntryRef {
    int level;
    int entry;
    friend auto operator<=>(const EntryRef &, const EntryRef &) = default;
};

inline std::string_view rightOptionOf(const QuizQuestion &q) {
    return q.OptionTexts.at(static_cast<std::size_t>(q.RightOption - 1));
}

// An answer folded for comparison: lower case, letters and digits only, without
// the articles a, an and the.
inline QString foldedAnswer(std::string_view text) {
    static const QRegularExpression word(QStringLiteral("[a-z0-9]+"));
    const QString lower = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())).toLower();
    QString s;
    for (auto it = word.globalMatch(lower); it.hasNext();) {
        const QString w = it.next().captured();
        if (w != QLatin1String("a") && w != QLatin1String("an") && w != QLatin1String("the"))
            s += w;
    }
    return s;
}

// A word without its plural ending: "ies" becomes "y", "ses", "xes", "zes", "ches"
// and "shes" lose "es", and a final "s" goes unless the word ends in "ss", "us" or "is".
inline QString singular(const QString &w) {
    if (w.size() <= 3)
        return w;
    if (w.endsWith(QLatin1String("ies")))
        return w.chopped(3) + QLatin1Char('y');
    static const QRegularExpression sibilantEs(QStringLiteral("(s|x|z|ch|sh)es$"));
    if (sibilantEs.match(w).hasMatch())
        return w.chopped(2);
    if (w.endsWith(QLatin1Char('s')) && !w.endsWith(QLatin1String("ss")) &&
        !w.endsWith(QLatin1String("us")) && !w.endsWith(QLatin1String("is")))
        return w.chopped(1);
    return w;
}

// The words of a text that carry what it says: runs of letters in lower case, in
// the singular, leaving out single letters, function words and the words that
// questions are framed with.
inline std::set<QString> contentWords(std::string_view text) {
    static const std::set<QString> stopWords = [] {
        // function words, then the words that questions are framed with
        const QStringList words =
            QStringLiteral(
                "a an the of in on at to for from by with into onto over under up down out off as is are "
                "was were be been being am it its itself this that these those there their they them we us "
                "our you your he him his she her which what who whom whose why how when where while and or "
                "but not no nor do does did done has have had having can could will would shall should may "
                "might must because than then so such very both each any all some other another only much "
                "many one once again against toward towards through between around across after before "
                "during within without near like per upon among along behind below above beside "
                "about also called known name named include part kind type main mainly most often usually")
                .split(QLatin1Char(' '));
        return std::set<QString>(words.begin(), words.end());
    }();
    static const QRegularExpression letters(QStringLiteral("[a-z]+"));
    const QString lower = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())).toLower();
    std::set<QString> words;
    for (auto it = letters.globalMatch(lower); it.hasNext();) {
        const QString w = it.next().captured();
        if (w.size() > 1 && stopWords.count(w) == 0)
            words.insert(singular(w));
    }
    return words;
}

// The words that say what an entry asks: its question's and, where the key is a
// catch-all, those of the options it stands for, since they are the answer.
inline std::set<QString> factWords(const QuizQuestion &q) {
    std::string text(q.QuestionText);
    if (isCatchAll(rightOptionOf(q)))
        for (std::string_view option : q.OptionTexts)
            if (!isCatchAll(option)) {
                text += ' ';
                text += option;
            }
    return contentWords(text);
}

// Two entries ask one fact when their answers fold alike and their fact words have
// most of the smaller set in common, and at least two words unless the smaller set
// holds only one.
inline bool askSameFact(const QuizQuestion &a, const QuizQuestion &b) {
    if (foldedAnswer(rightOptionOf(a)) != foldedAnswer(rightOptionOf(b)))
        return false;
    const std::set<QString> wordsA = factWords(a), wordsB = factWords(b);
    std::vector<QString> common;
    std::set_intersection(wordsA.begin(), wordsA.end(), wordsB.begin(), wordsB.end(),
                          std::back_inserter(common));
    const std::size_t shared = common.size(), smaller = std::min(wordsA.size(), wordsB.size());
    return shared >= 1 && shared >= std::min<std::size_t>(2, smaller) && 2 * shared > smaller;
}

// Every pair of entries of two levels that ask one fact, the lower level first;
// levels[0] is level 1.
inline std::vector<std::pair<EntryRef, EntryRef>>
factRepeats(const std::vector<const QuestionSet *> &levels) {
    std::map<QString, std::vector<EntryRef>> byAnswer;
    for (std::size_t i = 0; i < levels.size(); ++i)
        for (int entry = 1; entry <= QuestionSet::Size; ++entry)
            byAnswer[foldedAnswer(rightOptionOf((*levels[i])[entry]))].push_back(
                {static_cast<int>(i) + 1, entry});
    std::vector<std::pair<EntryRef, EntryRef>> repeats;
    for (const auto &[answer, refs] : byAnswer)
        for (std::size_t i = 0; i < refs.size(); ++i)
            for (std::size_t j = i + 1; j < refs.size(); ++j) {
                const EntryRef a = refs[i], b = refs[j];
                if (a.level != b.level &&
                    askSameFact((*levels[static_cast<std::size_t>(a.level - 1)])[a.entry],
                                (*levels[static_cast<std::size_t>(b.level - 1)])[b.entry]))
                    repeats.emplace_back(a, b);
            }
    std::sort(repeats.begin(), repeats.end());
    return repeats;
}

} // namespace audit
