// The question sets: every figure each set must hold, computed from the compiled
// entries by one audit and compared with the set's table; the entries stored
// exactly; and what no set may share with another.

#include "questionaudit.h"

#include <QtTest>

#include <cstring>
#include <memory>
#include <optional>

using audit::CatchAll;
using audit::EntryRef;
using audit::TextRef;

namespace {

// A catch-all text at one option place: how often, where it is the key, and where it
// stands when that is fixed.
struct CatchAllRule {
    // Matched exactly, case and blanks included, so "none of the above" and "NONE OF THE ABOVE"
    // need a rule each. Set 4 even has a separate rule for "none of the  above" with two blanks
    // before the last word.
    std::string_view text;
    // Counted from 1, as RightOption is. A text that stands at both places, such as "all of the
    // above" in sets 1 to 3, needs one rule for option 3 and another for option 4.
    int option;
    // The exact number of entries, not a bound: one entry more or fewer fails catchAlls().
    int count;
    // The entries where this catch-all is the right option, in ascending order. It is compared for
    // every rule, so an empty list is a statement of its own: this text is never the key here.
    std::vector<int> keyed;
    // Compared only when it is not empty. A rule that leaves it out fixes the count but not the
    // rows.
    std::vector<int> entries{};
};

// A text at option 4 that is allowed to be frequent, whether it is a catch-all or not: set 1 lists
// "Pteridophytes" with 3 entries next to "none of the above" with 27.
struct Option4Text {
    std::string_view text;
    int count;
    // The entries with this text whose RightOption is 4. As in CatchAllRule, an empty list demands
    // that there are none.
    std::vector<int> keyed;
};

// What one set must hold.
struct Expected {
    // A plain pointer to one of the QuestionSet objects; the table owns nothing. Fields without a
    // default below are compared for all sets, while most of the optional ones are skipped when a
    // set does not give them.
    const QuestionSet *set;
    // Four counts that must add up to QuestionSet::Size, which textRules() checks on the computed
    // side. For set 1 that is 92 + 69 + 53 + 36 = 250, so moving one key changes two of these
    // numbers.
    std::array<int, 4> keys;
    int longestQuestion;
    std::vector<int> longestQuestionAt;
    int shortestQuestion;
    // Every entry that reaches the length, in ascending order, so ties are listed whole: set 4 has
    // two questions of 10 characters, entries 2 and 33.
    std::vector<int> shortestQuestionAt;
    int longestOption;
    // A TextRef is written as entry and field, where field 0 is the question and 1 to 4 are the
    // options. So {132, 3} is the third option of entry 132.
    std::vector<TextRef> longestOptionAt;
    std::vector<TextRef> oneCharacterOptions;
    // Question and option characters together, unrounded. It catches a change of one character
    // that the rounded averages below would let through.
    long totalCharacters;
    // Kept as text because the number of decimals belongs to the figure: "48.5" asks for one
    // decimal and "47" for none. sizes() reads the precision off the string before it computes the
    // average.
    const char *questionAverage;
    const char *optionAverage;
    // An upper limit only. A mark found in the set must be in this list, but a mark listed here
    // need not occur in the set.
    std::string_view allowedMarks;                    // besides letters, digits and the blank
    // One TextRef for each occurrence, so a text that holds the mark twice is listed twice, as
    // with the pair of quotation marks in set 1's question 14. An empty list demands that the mark
    // stands nowhere in the set.
    std::map<char, std::vector<TextRef>> placedMarks; // every occurrence of these marks
    std::map<char, int> markCounts;                   // how often these marks stand anywhere
    // A text is listed once however many double blanks it holds: set 5's question 26 has two and
    // appears as a single {26, 0}.
    std::vector<TextRef> doubleBlanks;
    // Leaving this out and giving an empty list mean different things. Sets 1 and 2 leave it out
    // and are not checked; set 5 gives an empty vector and must have no such text.
    std::optional<std::vector<TextRef>> blankBeforeApostropheS = std::nullopt;
    // When given, it also switches on the check that no text holds a question mark anywhere else.
    // Sets 4 to 6 leave it out and name their rows in questionEnds instead.
    std::optional<int> questionsEndingInQuestionMark = std::nullopt;
    std::vector<CatchAllRule> catchAlls = {}; // every catch-all of the set
    // Counts entries, not options, so it can be lower than the sum of the rule counts. Set 1's
    // rules add up to 58, but entries 69 and 100 have a catch-all at option 3 and another at
    // option 4, which leaves 56 entries.
    std::optional<int> entriesWithCatchAll = std::nullopt;
    std::optional<int> entriesNamingByPlace = std::nullopt; // referring to the options above or before them
    std::vector<Option4Text> frequentOption4 = {};
    // The limit for every option 4 text that frequentOption4 does not list. Without it the
    // unlisted texts may repeat freely.
    std::optional<int> otherOption4AtMost = std::nullopt;
    // Entries with two identical options, such as set 3's entry 84, whose options 1 and 4 are the
    // same. It is compared for every set, so the empty default demands that there are none.
    std::vector<int> equalOptions = {};
    // Options that point to others by number or letter, such as "BOTH (1) and (3)" or "Both 'a'
    // and 'b'". These break without notice when the options of their entry are reordered, so each
    // one is listed.
    std::vector<TextRef> namingByNumber = {};
    // Options here, entries in the next field. In set 1 the rules with "above" in their text count
    // 27 + 3 + 2 + 2 + 1 = 35 options, but entry 69 holds two of them, so they fall in 34 entries.
    std::optional<int> optionsReferringAbove = std::nullopt;
    std::optional<int> entriesReferringAbove = std::nullopt;
    // Figures that only some sets state.
    std::optional<int> questionsOver100 = std::nullopt;
    // Names the rows where questionsOver100 only counts them. A set may give either form, and
    // sizes() checks whichever is there.
    std::optional<std::vector<int>> questionsOver100At = std::nullopt;
    std::optional<int> optionsOver60 = std::nullopt;
    std::optional<std::vector<TextRef>> optionsOver60At = std::nullopt;
    // Counted over questions and options together, with exact comparison. Five texts for each of
    // 250 entries make 1250, so 1121 in set 5 means that 129 of them repeat an earlier text.
    std::optional<int> distinctTexts = std::nullopt;
    // Once this map has any mark in it, it must name every closing mark that is not a letter or
    // digit, and an empty list forbids that mark at the end.
    std::map<char, std::vector<int>> questionEnds = {}; // the rows whose question ends with each mark
    // Complements questionEnds: in set 4, 8 rows end with a question mark and 1 with a colon,
    // which leaves 250 - 9 = 241. Changing the end of a question usually means changing both
    // fields.
    std::optional<int> questionsEndingInLetterOrDigit = std::nullopt;
    // Matched with a blank after the word, so "Who" does not cover "Whose" and set 5 has to list
    // both. The list only feeds the count in wordQuestions.
    std::vector<QString> questionWords = {}; // openings of the questions that carry no closing mark
    std::optional<int> wordQuestions = std::nullopt;
    std::optional<std::vector<int>> multiSentenceRows = std::nullopt;
    std::optional<std::vector<int>> noCapitalStartRows = std::nullopt;
    std::optional<int> optionsStartingSmall = std::nullopt;
    std::optional<int> optionsInCapitalsOnly = std::nullopt;
    // Switches on the stricter part of optionsReferringToOthers(). Sets 1 to 3 leave it false and
    // get only the plain comparisons there.
    bool distinctIgnoringCase = false; // options of a row, and questions ignoring blanks and marks too
    // Groups of rows whose option lists must agree. sharedOptionLists() checks the groups listed
    // here but does not search for further ones, so a new shared list in a set goes unnoticed by
    // that test.
    std::vector<std::vector<int>> sameOptionsSameOrder = {};
    std::vector<std::vector<int>> sameOptionsOtherOrder = {};
    // Odd spellings that must stay as they are, each given as a piece of the stored text.
    // Correcting one in the entry, such as "number6" in set 4's question 117, fails the test until
    // this table follows.
    std::vector<std::pair<TextRef, std::string_view>> irregular = {}; // a text holds this as stored
};

// One entry written out in full, to be compared character by character with the stored one. The
// texts are literals, so the struct can be copied freely and holds nothing that must be released.
struct Telling {
    const QuestionSet *set;
    int entry;
    const char *question;
    std::array<const char *, 4> options;
    int key;
};

// Builds the list for a mark that stands several times in one text: repeat({14, 0}, 2) gives {14,
// 0} twice, as placedMarks wants one reference for each occurrence.
std::vector<TextRef> repeat(TextRef ref, int times) {
    return std::vector<TextRef>(static_cast<std::size_t>(times), ref);
}

// The key of the map is both the name of the data row and the way a test finds its figures again.
// The table is built on the first call and lives until the program ends, so the references that
// the tests take from it stay valid. The designated initializers must follow the order of the
// fields in Expected, and a field left out takes its default there.
const std::map<QString, Expected> &expectedSets() {
    static const std::map<QString, Expected> sets{
        {"set 1",
         {.set = &QuestionSet1,
          .keys = {92, 69, 53, 36},
          .longestQuestion = 128,
          .longestQuestionAt = {33},
          .shortestQuestion = 12,
          .shortestQuestionAt = {101},
          .longestOption = 80,
          .longestOptionAt = {{132, 3}},
          .oneCharacterOptions = {{105, 1}, {105, 2}, {105, 3}},
          .totalCharacters = 25110,
          .questionAverage = "48.5",
          .optionAverage = "13.0",
          .allowedMarks = ".-'()/*?:\"",
          .placedMarks = {{'*',
                           [] {
                               // Options 3 and 4 of entry 240 are both "***", which makes six
                               // asterisks: three references to {240, 3} and three to {240, 4}.
                               // The same entry is therefore also listed under equalOptions.
                               auto v = repeat({240, 3}, 3);
                               auto w = repeat({240, 4}, 3);
                               v.insert(v.end(), w.begin(), w.end());
                               return v;
                           }()},
                          {'"', repeat({14, 0}, 2)},
                          {',', {}},
                          {'&', {}}},
          .markCounts = {{':', 1}},
          .doubleBlanks =
              {{1, 0}, {34, 0}, {62, 0}, {68, 1}, {68, 2}, {68, 3}, {123, 0}, {131, 0}, {233, 0}, {234, 0}},
          .questionsEndingInQuestionMark = 5,
          .catchAlls = {{"none of the above", 4, 27, {}},
                        {"NONE OF THESE", 4, 21, {}},
                        {"all of the above", 4, 3, {49, 143, 172}, {49, 143, 172}},
                        {"NONE OF THE ABOVE", 4, 2, {}},
                        {"ALL THE ABOVE", 4, 2, {}},
                        {"All of these", 4, 1, {}},
                        {"all of the above", 3, 1, {}, {69}},
                        {"Both 1 and 2", 3, 1, {}, {100}}},
          .entriesWithCatchAll = 56,
          .frequentOption4 = {{"none of the above", 27, {}},
                              {"NONE OF THESE", 21, {}},
                              {"Pteridophytes", 3, {}},
                              {"all of the above", 3, {49, 143, 172}}},
          .otherOption4AtMost = 2,
          .equalOptions = {240},
          .namingByNumber = {{100, 3}},
          .optionsReferringAbove = 35,
          .entriesReferringAbove = 34}},
        {"set 2",
         {.set = &QuestionSet2,
          .keys = {77, 63, 68, 42},
          .longestQuestion = 155,
          .longestQuestionAt = {249},
          .shortestQuestion = 7,
          .shortestQuestionAt = {67},
          .longestOption = 84,
          .longestOptionAt = {{170, 1}},
          .oneCharacterOptions = {{139, 1}, {139, 4}, {187, 2}, {187, 4}},
          .totalCharacters = 25845,
          .questionAverage = "49.2",
          .optionAverage = "13.6",
          .allowedMarks = ".-'?/()+[]&`",
          .placedMarks = {{'+', {{87, 3}}},
                          {'[', {{101, 3}}},
                          {']', {{101, 3}}},
                          {'&', {{107, 2}}},
                          {'`', {{225, 0}, {248, 0}}},
                          {',', {}},
                          {':', {}},
                          {'"', {}}},
          .markCounts = {},
          .doubleBlanks = {{75, 0}, {208, 0}, {216, 3}},
          .questionsEndingInQuestionMark = 10,
          .catchAlls = {{"NONE OF THESE", 4, 26, {}},
                        {"none of the above", 4, 18, {}},
                        {"all of the above", 4, 4, {7, 60, 90, 167}, {7, 60, 90, 167}},
                        {"ALL THE ABOVE", 4, 3, {98, 138}, {98, 138, 239}},
                        {"all of the above", 3, 3, {62, 73}, {62, 73, 114}},
                        {"NONE OF THE ABOVE", 4, 1, {}, {162}},
                        {"ALL THE THREE", 4, 2, {213}, {59, 213}},
                        {"NONE", 4, 2, {}, {24, 230}},
                        {"None", 4, 1, {}, {58}},
                        {"Both of these", 3, 2, {}, {4, 238}}},
          .entriesNamingByPlace = 28,
          .frequentOption4 = {{"NONE OF THESE", 26, {}},
                              {"none of the above", 18, {}},
                              {"all of the above", 4, {7, 60, 90, 167}},
                              {"ALL THE ABOVE", 3, {98, 138}}},
          .otherOption4AtMost = 2,
          .equalOptions = {},
          .namingByNumber = {},
          .optionsReferringAbove = 29,
          .entriesReferringAbove = 26}},
        {"set 3",
         {.set = &QuestionSet3,
          .keys = {77, 67, 70, 36},
          .longestQuestion = 149,
          .longestQuestionAt = {247},
          .shortestQuestion = 12,
          .shortestQuestionAt = {22},
          .longestOption = 82,
          .longestOptionAt = {{166, 3}},
          .oneCharacterOptions = {{40, 1}, {40, 2}, {40, 3}, {40, 4}, {161, 2}, {161, 3}, {161, 4}},
          .totalCharacters = 25923,
          .questionAverage = "46.9",
          .optionAverage = "14.2",
          .allowedMarks = ".-'()?%/:\"`",
          .placedMarks = {{'"', repeat({3, 0}, 2)}, {'`', {{128, 0}}}, {',', {}}, {'&', {}}},
          .markCounts = {},
          .doubleBlanks = {{178, 0}, {183, 4}, {222, 0}},
          .blankBeforeApostropheS = std::vector<TextRef>{{94, 4}},
          .questionsEndingInQuestionMark = 8,
          .catchAlls = {{"none of the above", 4, 25, {204}},
                        {"NONE OF THESE", 4, 20, {}},
                        {"all of the above", 4, 5, {116, 131, 167, 250}},
                        {"all of the above", 3, 2, {}, {120, 170}},
                        {"NONE OF THE ABOVE", 4, 1, {}, {16}}},
          .frequentOption4 = {{"none of the above", 25, {204}},
                              {"NONE OF THESE", 20, {}},
                              {"all of the above", 5, {116, 131, 167, 250}}},
          .otherOption4AtMost = 2,
          .equalOptions = {84},
          .namingByNumber = {},
          .optionsReferringAbove = 33,
          .entriesReferringAbove = 31}},
        {"set 4",
         {.set = &QuestionSet4,
          .keys = {70, 69, 66, 45},
          .longestQuestion = 140,
          .longestQuestionAt = {63},
          .shortestQuestion = 10,
          .shortestQuestionAt = {2, 33},
          .longestOption = 85,
          .longestOptionAt = {{123, 3}},
          .oneCharacterOptions = {{226, 4}},
          .totalCharacters = 24718,
          .questionAverage = "47",
          .optionAverage = "13",
          .allowedMarks = "'%()-.:?",
          .placedMarks = {{',', {}}, {'&', {}}, {'"', {}}, {'`', {}}},
          .markCounts = {},
          .doubleBlanks = {{107, 0}, {145, 0}, {146, 1}, {192, 4}},
          .blankBeforeApostropheS = std::vector<TextRef>{{5, 1}, {5, 2}},
          .catchAlls = {{"none of the above", 4, 23, {}},
                        {"NONE OF THESE", 4, 23, {}},
                        {"None of the above", 4, 1, {}},
                        {"none of the  above", 4, 1, {}, {192}},
                        {"None of these", 4, 1, {}},
                        {"NONE", 4, 1, {}},
                        {"ALL THE ABOVE", 4, 3, {}},
                        {"ALL OF THESE", 4, 2, {}},
                        {"all the above", 4, 1, {76}, {76}},
                        {"all of the above", 4, 1, {126}, {126}},
                        {"All of these", 4, 1, {81}, {81}},
                        {"BOTH (1) and (3)", 4, 1, {130}, {130}},
                        {"both the charge", 4, 1, {}, {170}},
                        {"Not known", 4, 1, {}, {97}}},
          .entriesWithCatchAll = 61,
          .namingByNumber = {{130, 4}},
          .questionsOver100 = 9,
          .optionsOver60 = 8,
          .questionEnds = {{'?', {16, 35, 61, 143, 153, 204, 224, 231}}, {':', {39}}, {'.', {}}},
          .questionsEndingInLetterOrDigit = 241,
          .questionWords = {"Who", "What", "Which", "Why", "How", "Name the"},
          .wordQuestions = 39,
          .multiSentenceRows = std::vector<int>{9, 34, 65, 75, 79, 227, 234, 239, 246},
          .noCapitalStartRows = std::vector<int>{224},
          .optionsStartingSmall = 370,
          .distinctIgnoringCase = true,
          .sameOptionsSameOrder = {{20, 128}},
          .sameOptionsOtherOrder = {{27, 229}, {29, 200}, {112, 243}},
          .irregular = {{{5, 1}, " 's"},
                        {{5, 2}, " 's"},
                        {{163, 0}, " ' "},
                        {{46, 0}, "'Laika'.It"},
                        {{117, 0}, "number6"},
                        {{16, 0}, "the 'father"}}}},
        {"set 5",
         {.set = &QuestionSet5,
          .keys = {77, 64, 60, 49},
          .longestQuestion = 123,
          .longestQuestionAt = {38},
          .shortestQuestion = 9,
          .shortestQuestionAt = {22},
          .longestOption = 76,
          .longestOptionAt = {{96, 2}},
          .oneCharacterOptions = {{167, 1}},
          .totalCharacters = 24888,
          .questionAverage = "48",
          .optionAverage = "13",
          .allowedMarks = "'`&()+-./:=?",
          .placedMarks = {{'&', {{167, 0}}}, {'`', {{97, 0}}}, {',', {}}, {'"', {}}},
          .markCounts = {},
          .doubleBlanks = {{19, 0}, {25, 0}, {26, 0}, {61, 0}, {110, 3}},
          .blankBeforeApostropheS = std::vector<TextRef>{},
          .catchAlls = {{"none of the above", 4, 30, {}},
                        {"NONE OF THESE", 4, 20, {}},
                        {"NONE OF THE ABOVE", 4, 1, {}, {90}},
                        {"all of the above", 4, 4, {33, 122, 203, 235}, {33, 122, 203, 235}},
                        {"ALL THE ABOVE", 4, 2, {175}, {175, 188}},
                        {"Both (b) and (c)", 4, 1, {}, {116}},
                        {"BOTH THE ABOVE", 3, 1, {}, {47}},
                        {"From both", 3, 1, {}, {195}}},
          .entriesWithCatchAll = 60,
          .equalOptions = {147},
          .namingByNumber = {{116, 4}},
          .questionsOver100At = std::vector<int>{14, 38, 53, 90, 91, 92, 135, 143, 181, 209, 232},
          .optionsOver60At = std::vector<TextRef>{{2, 1}, {11, 1}, {79, 3}, {96, 2}, {139, 3}},
          .distinctTexts = 1121,
          .questionEnds = {{'?', {23, 25, 44, 97}}, {':', {39}}, {'.', {}}},
          .questionsEndingInLetterOrDigit = 245,
          .questionWords = {"Who", "Whose", "What", "Which", "Why", "How", "Where", "Name"},
          .wordQuestions = 40,
          .multiSentenceRows = std::vector<int>{14, 53, 64, 91, 92, 181, 209, 232},
          .noCapitalStartRows = std::vector<int>{128},
          .optionsStartingSmall = 449,
          .optionsInCapitalsOnly = 38,
          .distinctIgnoringCase = true,
          .sameOptionsSameOrder = {{19, 35}, {71, 112}, {178, 179}, {189, 193}},
          .sameOptionsOtherOrder = {{1, 236}, {83, 115, 238}},
          .irregular = {{{133, 0}, "'OMNI VIVUM ER VIVO'stands"},
                        {{181, 0}, "pyramidines.If"},
                        {{39, 0}, "A 'hole' in the ozone layer as been reported over:"},
                        {{97, 0}, "the `molecular Scissors?"},
                        {{128, 0}, "e.m.f."}}}},
        {"set 6",
         {.set = &QuestionSet6,
          .keys = {73, 73, 63, 41},
          .longestQuestion = 134,
          .longestQuestionAt = {108},
          .shortestQuestion = 8,
          .shortestQuestionAt = {130},
          .longestOption = 76,
          .longestOptionAt = {{221, 1}},
          .oneCharacterOptions =
              {{20, 1}, {20, 2}, {20, 3}, {20, 4}, {98, 1}, {98, 2}, {98, 3}, {98, 4}, {125, 1}, {125, 3}},
          .totalCharacters = 25745,
          .questionAverage = "47",
          .optionAverage = "14",
          .allowedMarks = "'`%()-./:=?",
          .placedMarks = {{',', {}}, {'&', {}}, {'"', {}}},
          .markCounts = {},
          .doubleBlanks = {{31, 0}, {96, 1}, {97, 0}, {166, 0}},
          .blankBeforeApostropheS = std::vector<TextRef>{{135, 1}, {135, 2}, {135, 3}, {135, 4}},
          .catchAlls = {{"NONE OF THESE", 4, 20, {}},
                        {"none of the above", 4, 18, {}},
                        {"none", 4, 1, {}, {40}},
                        {"NONE", 4, 1, {}, {211}},
                        {"all of the above", 4, 2, {37, 159}, {37, 159}},
                        {"All THE ABOVE", 4, 1, {54}, {54}},
                        {"ALL THE ABOVE", 4, 1, {166}, {166}},
                        {"All of these", 4, 1, {245}, {245}},
                        {"Both 'a' and 'b'", 3, 1, {3}, {3}},
                        {"Both of these", 3, 1, {}, {219}},
                        {"Both 1 and 2", 3, 1, {241}, {241}},
                        {"Both (1) and (2)", 4, 1, {97}, {97}}},
          .entriesWithCatchAll = 48,
          .namingByNumber = {{3, 3}, {97, 4}, {241, 3}},
          .questionsOver100 = 7,
          .optionsOver60 = 9,
          .distinctTexts = 1137,
          .questionEnds =
              {{'?', {13, 72, 99, 107, 118, 121, 172, 185, 244}}, {':', {156}}, {'.', {175}}, {')', {176}}},
          .questionsEndingInLetterOrDigit = 238,
          .questionWords = {"Which", "Who", "Name", "Why", "What", "When", "How", "Where"},
          .wordQuestions = 42,
          .multiSentenceRows = std::vector<int>{15, 142, 152, 166, 175, 182, 210, 234},
          .noCapitalStartRows = std::vector<int>{73, 135, 191},
          .optionsStartingSmall = 384,
          .optionsInCapitalsOnly = 36,
          .distinctIgnoringCase = true,
          .sameOptionsSameOrder = {{31, 171}, {39, 74}, {136, 216}},
          .irregular = {{{73, 0}, "`Light Year' is"}}}},
    };
    return sets;
}

// Entries picked for what they show: the longest and shortest texts, double blanks, catch-alls
// that are the key and others that are not. Misspellings such as "polination" and "Alxander
// Flemming" are part of the stored text and must not be corrected here alone, since the comparison
// is exact.
const std::vector<Telling> &tellingEntries() {
    static const std::vector<Telling> entries{
        {&QuestionSet1,
         100,
         "Why does a dead body float on water",
         {"Body loses weight after death",
          "The weight of water displaced by body is more than the weight of body", "Both 1 and 2",
          "NONE OF THESE"},
         2},
        {&QuestionSet1,
         69,
         "The revolution of the solar system around the milky way is called",
         {"cosmic year", "light year", "all of the above", "none of the above"},
         1},
        {&QuestionSet1,
         240,
         "The primary cell",
         {"can be used after recharging", "cannot be used after recharging", "***", "***"},
         2},
        {&QuestionSet1, 49, "Proteins are obtained from", {"meats", "eggs", "milk", "all of the above"}, 4},
        {&QuestionSet1,
         33,
         "In some of the flowers the stamens and pistils mature at different times to ensure cross "
         "polination. This "
         "phenomenon is known as",
         {"Heterostyle", "Herkogamy", "Heterospory", "Dichogamy"},
         4},
        {&QuestionSet1,
         132,
         "How does a refrigerator keep the food fresh",
         {"It releases gases which keep them fresh", "It releases preservatives",
          "Low temperature in refrigerator reduces microbial activity and therefore rotting",
          "NONE OF THESE"},
         3},
        {&QuestionSet1, 105, "Universal recipients have which blood group", {"A", "B", "O", "AB"}, 4},
        {&QuestionSet1,
         1,
         "A kind of radiation consisting of atomic nuclei  from outer space",
         {"cosmic rays", "beta rays", "heat waves", "alpha rays"},
         1},
        {&QuestionSet2,
         107,
         "The antiboitic penicillin was discovered by",
         {"Alxander Flemming", "Hershey & Chase", "Watson", "Haldane"},
         1},
        {&QuestionSet2,
         249,
         "The present day hexaploid wheat Triticum asetivum (chromosome no.42) has been produced by "
         "hybridizing a "
         "tetraploid wheat with a diploid derivative known as",
         {"Aegilops squarrosa", "A.speltoides", "T.aegiolopoides", "T.monococcum"},
         1},
        {&QuestionSet2,
         170,
         "How does a centipede differ from millipede",
         {"Centipedes have one pair of legs on each segment and millipedes have 2 pairs of legs",
          "Centipedes are much larger than millipedes", "Centipedes are segmented whereas millipedes are not",
          "Centipedes have 100 legs whereas millipedes have 1000 legs"},
         1},
        {&QuestionSet2,
         7,
         "Main proteins are",
         {"albumin and globulin", "gliadins and scleroproteins", "protamines and histones",
          "all of the above"},
         4},
        {&QuestionSet2,
         62,
         "Distance between the earth and sun",
         {"147097000 k.m when the sun is nearest to the earth",
          "152099000 k.m when the sun is at the longest distance from earth", "all of the above",
          "none of the above"},
         3},
        {&QuestionSet2,
         238,
         "The ovules in gymnosperms are",
         {"Enclosed inside ovary", "Exposed", "Both of these", "Enclosed inside the fruit"},
         2},
        {&QuestionSet2,
         75,
         "When DNA is transferred from a culture of capsulated and non-capsulated bacteria the later is "
         "converted into "
         "a former type.  What is this process known as",
         {"Transduction", "Translation", "Transfection", "Transformation"},
         4},
        {&QuestionSet2,
         216,
         "What is CPU",
         {"A small chip in the computer", "The central processing unit of the computer", "silicon  chip",
          "NONE OF THESE"},
         2},
        {&QuestionSet3,
         84,
         "It is difficult to see through fog because",
         {"the refractive index of fog is infinity", "fog absorbs light",
          "light is scattered by the droplets in fog", "the refractive index of fog is infinity"},
         3},
        {&QuestionSet3,
         120,
         "Aurora australis appear in",
         {"north polar region", "south polar region", "all of the above", "none of the above"},
         2},
        {&QuestionSet3, 40, "How many chambers are present in human heart", {"2", "3", "4", "5"}, 3},
        {&QuestionSet3,
         247,
         "Of the following which law states that when parents differing in two or more allelic pairs are "
         "crossed "
         "their inheritance is independent of each other",
         {"Law of incomplete dominance", "Law of segregation", "Law of independent assortment", "Linkage"},
         3},
        {&QuestionSet3,
         166,
         "Why does sky look blue",
         {"Because it is blue in colour", "Because of the reflection of sea water",
          "Blue colour of light is of short wavelength and can be scattered by dust particles",
          "NONE OF THESE"},
         3},
        {&QuestionSet3,
         204,
         "The colour of the water in the ocean is",
         {"black", "blue", "white", "none of the above"},
         4},
        {&QuestionSet3,
         222,
         "Pituitary gland is situated  at the base of",
         {"lungs", "liver", "heart", "brain"},
         4},
        {&QuestionSet3,
         250,
         "The parts of pharynx",
         {"naso -pharynx", "oro -pharynx", "laryngo -pharynx", "all of the above"},
         4},
        {&QuestionSet4,
         1,
         "Russian spacemen are known as",
         {"cosmonauts", "astronauts", "doctors", "none of the above"},
         1},
        {&QuestionSet4, 2, "Paddy is a", {"Annual", "Biennial", "Perennial", "Monocarpic Perennial"}, 1},
        {&QuestionSet4,
         5,
         "Sugar can be tested in a diabetes patient by",
         {"benedict 's test", "barford 's test", "denige test", "none of the above"},
         1},
        {&QuestionSet4,
         20,
         "The third whorl of the flower is called",
         {"Gynoecium", "Androecium", "Corolla", "Calyx"},
         2},
        {&QuestionSet4, 39, "These are known as rich bio-molecules:", {"ADP", "ATP", "GTP", "RNA"}, 2},
        {&QuestionSet4,
         46,
         "The first animal sent to space was 'Laika'.It was a",
         {"Dog", "Cat", "Guinea pig", "Mouse"},
         1},
        {&QuestionSet4,
         63,
         "The branch of biomedical science that deals with the identification of the disease causing "
         "organism and the "
         "study of its lifecycle is called",
         {"pathology", "mycology", "parasitology", "immunology"},
         3},
        {&QuestionSet4, 69, "Meningitis affects", {"brain", "skin", "eyes", "none of the above"}, 1},
        {&QuestionSet4,
         76,
         "Hydrogen is the important constituent of",
         {"water", "natural gas", "petroleum", "all the above"},
         4},
        {&QuestionSet4,
         107,
         "The liberation of electrons from  metal surface exposed o electromagnetic radiation is known as",
         {"Photoelectric effect", "Photoionisation", "Photolysis", "NONE OF THESE"},
         1},
        {&QuestionSet4,
         123,
         "How does a thermos keep the liquid hot for a long time",
         {"It is packed with gases which release arrangement", "It is packed with wool",
          "Shining inner walls and double walls of outer covering do not allow radiation of heat",
          "NONE OF THESE"},
         3},
        {&QuestionSet4,
         128,
         "Inner most whorl of the flower is called",
         {"Gynoecium", "Androecium", "Corolla", "Calyx"},
         1},
        {&QuestionSet4,
         130,
         "In the blood calcium and phosphate levels are controlled by",
         {"thyroid", "adrenal", "parathyroid", "BOTH (1) and (3)"},
         4},
        {&QuestionSet4,
         133,
         "Agenda 21 of UNCED is related to",
         {"nuclear disarmaments", "patent rights", "environment and sustainable development",
          "ALL THE ABOVE"},
         3},
        {&QuestionSet4,
         143,
         "Which planet is known as the 'red planet'?",
         {"Jupiter", "Mars", "Neptune", "Earth"},
         2},
        {&QuestionSet4,
         192,
         "Number of salivary glands",
         {"three pairs", "four pairs", "five pairs", "none of the  above"},
         1},
        {&QuestionSet4, 226, "The heaviest element is", {"Pb", "Al", "Ag", "U"}, 4},
        {&QuestionSet4,
         233,
         "The cloudy nights are warmer because",
         {"clouds prevents radiation from earth", "clouds emits heat rays", "lightning produces heat",
          "none of the above"},
         1},
        {&QuestionSet4,
         250,
         "The series of unmanned US space vehicles sent to study various planets is known as",
         {"Skylab", "Artificial satellite", "Rocket", "Ranger probe"},
         4},
        {&QuestionSet5,
         1,
         "The largest planet in the solar system is",
         {"jupiter", "venus", "pluto", "mars"},
         1},
        {&QuestionSet5,
         2,
         "A large iceberg melts at the base rather than at the top because",
         {"of the high pressure ice at the base lowers its melting point", "ice at the top is impure",
          "ice at the top is below freezing point", "NONE OF THESE"},
         1},
        {&QuestionSet5,
         22,
         "Stars are",
         {"heavenly bodies", "celestial bodies having its own light", "bright stones in the sky",
          "thick bright clouds"},
         2},
        {&QuestionSet5,
         26,
         "Formations of innumerable  stars grouped together  by force of gravity",
         {"galaxy", "milky way", "universe", "solar system"},
         1},
        {&QuestionSet5,
         33,
         "Vitamins are the organic compound essential for",
         {"life", "health", "growth", "all of the above"},
         4},
        {&QuestionSet5,
         38,
         "The technique by which the electrical impulses of the brain are recorded and studied to understand "
         "brain function is called",
         {"Ultrasound", "ECG", "CAT Scan", "Electroencephalography"},
         4},
        {&QuestionSet5,
         47,
         "Whose chromosome determine the sex of the child",
         {"Father's", "Mother's", "BOTH THE ABOVE", "IT IS HEREDITARY"},
         1},
        {&QuestionSet5,
         49,
         "The cloudy nights are warmer because",
         {"clouds prevents radiation from earth", "clouds emits heat rays", "lightning produces heat",
          "none of the above"},
         1},
        {&QuestionSet5,
         96,
         "What does the scientific term F1 mean",
         {"It is related to the theory of evolution",
          "It is the first filial generation resulting from a cross between two parents",
          "It is a type of chromosome", "It is a type of plasmid"},
         2},
        {&QuestionSet5,
         97,
         "Which class of enzymes is known as the `molecular Scissors?",
         {"Ligases", "Phosphatases", "DNA polymerases", "Restriction endonucleases"},
         4},
        {&QuestionSet5,
         110,
         "Which of the following would be easily lifted by a hydrogen balloon",
         {"One Kg of cotton", "One Kg of water", "One Kg of lightly packed  feathers", "One kg of steel"},
         3},
        {&QuestionSet5,
         116,
         "The food chain will not begin in the absence of",
         {"producer", "consumer", "decomposer", "Both (b) and (c)"},
         1},
        {&QuestionSet5,
         167,
         "Temperature at which Fahrenheit & centigrade thermometers show same reading",
         {"0", "38", "-40", "none of the above"},
         3},
        {&QuestionSet5,
         175,
         "Which of the following bird cannot fly",
         {"Emu", "Kiwi", "Rhea", "ALL THE ABOVE"},
         4},
        {&QuestionSet5,
         181,
         "DNA normally contains equal amount of purines and pyramidines.If A G C T are the four bases of DNA "
         "then",
         {"A+C=G+T", "A+G=C+T", "A+T=G+C", "THERE IS NO SUCH RULE"},
         2},
        {&QuestionSet5,
         189,
         "An instrument used to measure horizontal and vertical angle is",
         {"thermometer", "theodolite", "thermocouple", "thermostat"},
         2},
        {&QuestionSet5,
         193,
         "A device used to control temperature is",
         {"thermometer", "theodolite", "thermocouple", "thermostat"},
         4},
        {&QuestionSet5,
         195,
         "The leaves and branches of the stem have the following origin",
         {"Endogenous", "Exogenous", "From both", "Epidermis"},
         2},
        {&QuestionSet5,
         250,
         "Insectivorous plants grow in soil low in",
         {"organic food", "nitrogen", "magnesium", "NONE OF THESE"},
         2},
        {&QuestionSet6,
         1,
         "The study of inflorescence flower fruits and seeds is known as",
         {"Plant physiology", "Plant anatomy", "Vegetative morphology", "Reproductive morphology"},
         4},
        {&QuestionSet6,
         3,
         "The sea tides are caused by",
         {"Moon's Gravity", "Sun's Gravity", "Both 'a' and 'b'", "Differences in atmospheric pressures"},
         3},
        {&QuestionSet6,
         15,
         "A bacterial cell divides once a minute. It takes one hour to fill a cup. How much time it will "
         "take to fill half a cup",
         {"30 minutes", "60 minutes", "29 minutes", "59 minutes"},
         4},
        {&QuestionSet6,
         20,
         "The number of Barr bodies in a person suffering from Turner's syndrome is",
         {"0", "1", "2", "4"},
         1},
        {&QuestionSet6,
         26,
         "Ptyalin is an enzyme found in the",
         {"saliva", "bile", "blood", "none of the above"},
         1},
        {&QuestionSet6,
         73,
         "`Light Year' is the unit to measure",
         {"Speed", "Time", "Distance", "Luminosity"},
         3},
        {&QuestionSet6,
         97,
         "In AIDS  patients the HIV virus",
         {"renders the body's own defenses against the transformed cells ineffective",
          "turns the immune system off against the invading microbes",
          "turns the immune system of the host against own body cells", "Both (1) and (2)"},
         4},
        {&QuestionSet6,
         108,
         "Of the following inventions tell which one will solve the energy crisis of most Indian village "
         "provided it becomes cheap and efficient",
         {"Laser", "Solar cells", "Windmill", "Tidal power generator"},
         2},
        {&QuestionSet6,
         130,
         "Smoke is",
         {"solid dispersed in gas", "liquid dispersed in solid", "solid dispersed in liquid",
          "gas dispersed in solid"},
         1},
        {&QuestionSet6,
         135,
         "pv = rt is",
         {"newton 's third law of motion", "boyle 's law", "avogadro 's hypothesis", "newton 's first law"},
         2},
        {&QuestionSet6,
         136,
         "Chemical name for caustic soda is",
         {"calcium chlorohypochloride", "sodium hydroxide", "calcium carbonate", "sodium chloride"},
         2},
        {&QuestionSet6,
         161,
         "Hexadecimal system is a number system using",
         {"16 as a base", "2 as a base", "8 as a base", "10 as a base"},
         1},
        {&QuestionSet6,
         166,
         "EEG (electron encephalogram) is an index of brain function.  With this technique we diagnose",
         {"sleep disorders", "brain infections", "epilepsy and other brain disorders", "ALL THE ABOVE"},
         4},
        {&QuestionSet6,
         204,
         "Berry is an example for",
         {"Drupaceous", "Dry dehiscent", "Baccate", "Dry-indehiscent"},
         3},
        {&QuestionSet6,
         216,
         "Chemical name for chalk powder is",
         {"calcium chlorohypochloride", "sodium hydroxide", "calcium carbonate", "sodium chloride"},
         3},
        {&QuestionSet6,
         221,
         "Why can't we extinguish petrol fire with water",
         {"Petrol breaks water into hydrogen and oxygen and consumes oxygen for burning",
          "Water being heavier slips down and petrol comes on the surface and burns",
          "Petrol is highly inflammable and water cannot extinguish it", "NONE OF THESE"},
         2},
        {&QuestionSet6,
         241,
         "An ion that has a positive and negative charge on the same group of atoms is known as",
         {"Zwitter ion", "Ampholyte ion", "Both 1 and 2", "NONE OF THESE"},
         3},
        {&QuestionSet6,
         244,
         "What is referred to as the `brain' of a computer?",
         {"Control Unit", "Central Processing Unit", "Input Unit", "Arithmetic Unit"},
         2},
        {&QuestionSet6,
         250,
         "The type of phyllotaxy seen in Ixora is",
         {"Superposed", "Alternate", "Decussate", "Ternate"},
         3},
    };
    return entries;
}

// Every set, with the name the tables use.
const std::vector<std::pair<QString, const QuestionSet *>> &allSets() {
    // The order carries meaning: index i is level i + 1 in the tests that work with levels, so the
    // sets must not be reordered. The names must match the keys of expectedSets() for the test
    // output to agree.
    static const std::vector<std::pair<QString, const QuestionSet *>> sets{
        {"set 1", &QuestionSet1}, {"set 2", &QuestionSet2}, {"set 3", &QuestionSet3},
        {"set 4", &QuestionSet4}, {"set 5", &QuestionSet5}, {"set 6", &QuestionSet6}};
    return sets;
}

// Turns a list into one line for messages and comparisons. References become "entry.field", so
// {{105, 1}, {105, 2}} gives "105.1 105.2"; numbers are joined as they are and an empty list gives
// an empty string. The form is unambiguous, so two lists are equal exactly when their strings are,
// and a failing QCOMPARE prints both readably.
template <class T> QString show(const std::vector<T> &v) {
    QStringList parts;
    for (const T &x : v) {
        // Chosen at compile time, because the members entry and field exist only in a TextRef and
        // the other branch would not compile for one.
        if constexpr (std::is_same_v<T, TextRef>)
            parts << QStringLiteral("%1.%2").arg(x.entry).arg(x.field);
        else
            parts << QString::number(x);
    }
    return parts.join(QLatin1Char(' '));
}

// Takes its argument by value and sorts the copy, so the computed figures and the table keep their
// order. Duplicates stay, which matters where one reference stands for one occurrence.
template <class T> std::vector<T> sorted(std::vector<T> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// The sets as the levels they make, level 1 first.
std::vector<const QuestionSet *> levels() {
    // Drops the names and keeps the order of allSets(), so that level n is element n - 1. The
    // audit of repeated facts takes its sets in this form.
    std::vector<const QuestionSet *> v;
    for (const auto &[name, set] : allSets())
        v.push_back(set);
    return v;
}

// Two entries as the fact checks name them: "2#41 / 3#243".
QString describe(const std::pair<EntryRef, EntryRef> &pair) {
    // The expected strings in repeatPlantedInSets_data() are written in this form, with the lower
    // level first, so a change here has to be made there too.
    return QStringLiteral("%1#%2 / %3#%4")
        .arg(pair.first.level)
        .arg(pair.first.entry)
        .arg(pair.second.level)
        .arg(pair.second.entry);
}

QString latin1(std::string_view text) {
    // A string_view need not end in a zero byte, so the length is passed along instead of being
    // searched for.
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// An entry over a table row's texts, which must outlive it.
QuizQuestion entryOver(const QByteArray &question, const QByteArrayList &options, int key) {
    // The views point into the byte arrays and copy nothing, so a temporary must not be passed in.
    // The key is converted explicitly because the braces do not allow an int to narrow to 16 bits.
    QuizQuestion q{{question.constData(), static_cast<std::size_t>(question.size())}, {}, std::int16_t(key)};
    for (std::size_t k = 0; k < q.OptionTexts.size(); ++k) {
        // The row must supply as many options as an entry has; QByteArrayList::at() does not
        // accept an index past the end.
        const QByteArray &option = options.at(static_cast<qsizetype>(k));
        q.OptionTexts[k] = {option.constData(), static_cast<std::size_t>(option.size())};
    }
    return q;
}

} // namespace

// The tests fall into two groups. Those fed by figures_data() run once for each set and compare it
// with its table, while the rest look at chosen entries, at pairs of levels or at small made-up
// entries that exercise the audit itself. No test changes a stored set, so they can run alone and
// in any order.
class TestQuestions : public QObject {
    Q_OBJECT

private slots:
    // Shared source of the rows for the tests below. Qt Test does not run a slot whose name ends
    // in _data as a test, so it needs no figures() beside it.
    void figures_data();
    // Qt Test looks up the rows of a test by its name with _data added, hence one forwarding slot
    // for each test that runs over the sets.
    void keysAndLengths_data() { figures_data(); }
    void keysAndLengths();
    void sizes_data() { figures_data(); }
    void sizes();
    void characterSet_data() { figures_data(); }
    void characterSet();
    void blanksAndQuestionMarks_data() { figures_data(); }
    void blanksAndQuestionMarks();
    void catchAlls_data() { figures_data(); }
    void catchAlls();
    void optionsReferringToOthers_data() { figures_data(); }
    void optionsReferringToOthers();
    void questionForms_data() { figures_data(); }
    void questionForms();
    void sharedOptionLists_data() { figures_data(); }
    void sharedOptionLists();
    void textRules_data() { figures_data(); }
    void textRules();

    void tellingEntriesAsStored_data();
    void tellingEntriesAsStored();
    void numberSelectsEntry();
    void noQuestionTextInAnotherSet();
    void linksToOtherLevels();
    void sameFact_data();
    void sameFact();
    void repeatPlantedInSets_data();
    void repeatPlantedInSets();
    void noFactInTwoLevels();
    void sharedOptionListsAcrossLevels_data();
    void sharedOptionListsAcrossLevels();
};

void TestQuestions::figures_data() {
    QTest::addColumn<QString>("name");
    // Only the name travels in the row; the test looks up the rest. That way Expected need not be
    // a type that Qt's metatype system can store. The rows come in the order of the map's keys,
    // set 1 to set 6.
    for (const auto &[name, expected] : expectedSets())
        QTest::newRow(qPrintable(name)) << name;
}

// Opens a test over the sets: fetches the row's name, takes the set's table as e and computes its
// figures anew as f. It is a macro because QFETCH and the two constants must declare their
// variables in the test's own scope. It can stand only once in a scope, and the caller adds the
// final semicolon.
#define EXPECTED()                                                                                           \
    QFETCH(QString, name);                                                                                   \
    const Expected &e = expectedSets().at(name);                                                             \
    const audit::Figures f = audit::figuresOf(*e.set)

void TestQuestions::keysAndLengths() {
    EXPECTED();
    // Each QCOMPARE leaves the function when it fails, so the first wrong figure hides the ones
    // after it. After changing an entry, expect to run this again as the table is brought up to
    // date.
    QCOMPARE(f.keys, e.keys);
    QCOMPARE(f.longestQuestion, e.longestQuestion);
    QCOMPARE(f.longestQuestionAt, e.longestQuestionAt);
    QCOMPARE(f.shortestQuestion, e.shortestQuestion);
    QCOMPARE(f.shortestQuestionAt, e.shortestQuestionAt);
    QCOMPARE(f.longestOption, e.longestOption);
    // References are compared through show(), so a failure prints places such as "132.3". The
    // order counts here, since neither side is sorted first.
    QCOMPARE(show(f.longestOptionAt), show(e.longestOptionAt));
    QCOMPARE(show(f.oneCharacterOptions), show(e.oneCharacterOptions));
}

void TestQuestions::sizes() {
    EXPECTED();
    // The exact total comes first, as the averages are rounded. For set 1, 48.5 x 250 and 13.0 x
    // 1000 make 25125, near the true 25110 but not equal to it.
    QCOMPARE(f.totalCharacters(), e.totalCharacters);
    // The averages to as many decimals as the table gives them.
    const auto decimals = [](const char *figure) {
        // Counts the characters after the point: "48.5" gives 1. Without a point the answer is 0,
        // as for "47".
        const char *point = std::strchr(figure, '.');
        return point ? static_cast<int>(std::strlen(point + 1)) : 0;
    };
    // Compared as strings, so the rounding and a trailing zero as in "13.0" have to agree too.
    // Questions are averaged over the entries and options over four times as many texts.
    QCOMPARE(audit::average(f.questionCharacters, QuestionSet::Size, decimals(e.questionAverage)),
             QString::fromLatin1(e.questionAverage));
    QCOMPARE(audit::average(f.optionCharacters, 4 * QuestionSet::Size, decimals(e.optionAverage)),
             QString::fromLatin1(e.optionAverage));

    std::vector<int> over100;
    std::vector<TextRef> over60;
    std::set<std::string_view> distinct;
    // One walk over all texts gathers the three figures that follow. The views in distinct point
    // to the stored texts, and the set compares them by content, so equal texts at different
    // places count once.
    audit::forEachText(*e.set, [&](TextRef ref, std::string_view text) {
        // Both limits are strict. Set 5's option {2, 1} has 61 characters and is listed as over
        // 60; one of exactly 60 would not be.
        if (ref.field == 0 && text.size() > 100)
            over100.push_back(ref.entry);
        if (ref.field > 0 && text.size() > 60)
            over60.push_back(ref);
        distinct.insert(text);
    });
    // The lists are gathered for every set, but a set is held only to the figures it gives. Set 4
    // gives counts, set 5 gives the places and sets 1 to 3 give neither.
    if (e.questionsOver100)
        QCOMPARE(static_cast<int>(over100.size()), *e.questionsOver100);
    if (e.questionsOver100At)
        QCOMPARE(over100, *e.questionsOver100At);
    if (e.optionsOver60)
        QCOMPARE(static_cast<int>(over60.size()), *e.optionsOver60);
    if (e.optionsOver60At)
        QCOMPARE(show(over60), show(*e.optionsOver60At));
    if (e.distinctTexts)
        QCOMPARE(static_cast<int>(distinct.size()), *e.distinctTexts);
}

void TestQuestions::characterSet() {
    EXPECTED();
    // First direction: whatever mark the audit found must be allowed, and the message names the
    // offending mark with all its places.
    for (const auto &[mark, where] : f.marks)
        QVERIFY2(e.allowedMarks.find(mark) != std::string_view::npos,
                 qPrintable(QStringLiteral("'%1' at %2").arg(QLatin1Char(mark)).arg(show(where))));
    for (const auto &[mark, where] : e.placedMarks) {
        // A mark that never occurs has no key in f.marks, and f is const, so find() is used and a
        // miss becomes an empty list. That is what makes an expected {',', {}} pass when the set
        // has no comma.
        const auto it = f.marks.find(mark);
        const std::vector<TextRef> found = it == f.marks.end() ? std::vector<TextRef>{} : it->second;
        // Both sides are sorted because only the places and how often each appears matter. With
        // set 1's asterisks, five references instead of six would fail even though both options
        // are still named.
        QVERIFY2(sorted(found) == sorted(where), qPrintable(QStringLiteral("'%1' at %2, expected %3")
                                                                .arg(QLatin1Char(mark))
                                                                .arg(show(found), show(where))));
    }
    for (const auto &[mark, count] : e.markCounts) {
        const auto it = f.marks.find(mark);
        // A mark that is missing from the map counts as 0, so a table could also state that a mark
        // does not occur.
        QCOMPARE(it == f.marks.end() ? 0 : static_cast<int>(it->second.size()), count);
    }
}

void TestQuestions::blanksAndQuestionMarks() {
    EXPECTED();
    // Sorted on both sides, so the order in which the table lists its places is free. The
    // references after this are compared in the order the audit gives.
    QCOMPARE(show(sorted(f.doubleBlanks)), show(sorted(e.doubleBlanks)));
    if (e.blankBeforeApostropheS)
        QCOMPARE(show(f.blankBeforeApostropheS), show(*e.blankBeforeApostropheS));
    if (e.questionsEndingInQuestionMark) {
        QCOMPARE(static_cast<int>(f.questionsEndingInQuestionMark.size()), *e.questionsEndingInQuestionMark);
        // An empty string here means an empty list.
        QCOMPARE(show(f.questionMarksElsewhere), QString()); // and no other text holds one
    }
    // Looks for the piece inside the stored text, so the rest of that text is not fixed by this
    // check. The piece is case-sensitive and includes its blanks: " 's" in set 4 fails if the
    // blank before the apostrophe is removed.
    for (const auto &[ref, stored] : e.irregular)
        QVERIFY2(audit::textOf(*e.set, ref).find(stored) != std::string_view::npos,
                 qPrintable(QStringLiteral("%1.%2 lacks \"%3\"")
                                .arg(ref.entry)
                                .arg(ref.field)
                                .arg(QLatin1String(stored.data(), stored.size()))));
    // No text holds three blanks in a row.
    audit::forEachText(*e.set, [](TextRef ref, std::string_view text) {
        // QFAIL returns from the lambda only, so the walk goes on to the next text and the
        // remaining places are still visited. The test counts as failed all the same.
        if (text.find("   ") != std::string_view::npos)
            QFAIL(qPrintable(QStringLiteral("three blanks at %1.%2").arg(ref.entry).arg(ref.field)));
    });
}

void TestQuestions::catchAlls() {
    EXPECTED();
    // The result is grouped by text and place; each group brings its entries and those where it is
    // the key. The loop asks that every group has a rule, and the comparison of sizes after it
    // asks that no rule is left without a group.
    const std::vector<CatchAll> found = audit::catchAllsOf(*e.set);
    for (const CatchAll &c : found) {
        const QString where = QStringLiteral("\"%1\" as option %2")
                                  .arg(QLatin1String(c.text.data(), c.text.size()))
                                  .arg(c.option);
        // Checked before the rule is looked up, so a catch-all at option 1 or 2 gets a message
        // that says what is wrong instead of just being unexpected.
        QVERIFY2(c.option >= 3,
                 qPrintable(where + QStringLiteral(": catch-alls stand only as option 3 or 4")));
        // Text and place together identify a rule. In set 2, "all of the above" has 4 entries at
        // option 4 and 3 at option 3, and either count would be wrong for the other group.
        const auto rule = std::find_if(e.catchAlls.begin(), e.catchAlls.end(), [&c](const CatchAllRule &r) {
            return r.text == c.text && r.option == c.option;
        });
        // Must come before the checks below, which read through the iterator.
        QVERIFY2(rule != e.catchAlls.end(), qPrintable(where + QStringLiteral(" is not expected")));
        QVERIFY2(static_cast<int>(c.entries.size()) == rule->count,
                 qPrintable(where + QStringLiteral(" stands %1 times").arg(c.entries.size())));
        QVERIFY2(c.keyed == rule->keyed,
                 qPrintable(where + QStringLiteral(" is the key at ") + show(c.keyed)));
        if (!rule->entries.empty())
            QVERIFY2(c.entries == rule->entries,
                     qPrintable(where + QStringLiteral(" at ") + show(c.entries)));
    }
    // With every group matched to a rule above, equal sizes mean that every rule was used, as long
    // as a text and place come up only once on each side. A rule for a catch-all that has gone
    // from the set shows here.
    QCOMPARE(found.size(), e.catchAlls.size());
    if (e.entriesWithCatchAll)
        QCOMPARE(static_cast<int>(f.entriesWithCatchAll.size()), *e.entriesWithCatchAll);

    // Groups the entries by their fourth option, whatever it says. This goes beyond the
    // catch-alls: it finds any ordinary answer that has become conspicuously frequent in the last
    // place.
    std::map<std::string_view, std::vector<int>> option4;
    for (int entry = 1; entry <= QuestionSet::Size; ++entry)
        option4[(*e.set)[entry].OptionTexts[3]].push_back(entry);
    for (const Option4Text &frequent : e.frequentOption4) {
        // A listed text that the set lacks gets an empty list from the index operator, and the
        // comparison with its count then fails as it should.
        const std::vector<int> &at = option4[frequent.text];
        QCOMPARE(static_cast<int>(at.size()), frequent.count);
        std::vector<int> keyed;
        // The entries were added in ascending order, so keyed comes out ascending too and can be
        // compared directly with the table.
        for (int entry : at)
            if ((*e.set)[entry].RightOption == 4)
                keyed.push_back(entry);
        QCOMPARE(keyed, frequent.keyed);
    }
    // The other side of the limit: in set 1, "NONE OF THE ABOVE" and "ALL THE ABOVE" stand twice
    // each without being listed, and a third entry with either would fail. Sets 4 to 6 state no
    // limit, so everything passes this loop.
    for (const auto &[text, at] : option4) {
        const bool listed = std::any_of(e.frequentOption4.begin(), e.frequentOption4.end(),
                                        [&text](const Option4Text &x) { return x.text == text; });
        if (!listed)
            QVERIFY2(!e.otherOption4AtMost || static_cast<int>(at.size()) <= *e.otherOption4AtMost,
                     qPrintable(QStringLiteral("option 4 \"%1\" at %2")
                                    .arg(QLatin1String(text.data(), text.size()), show(at))));
    }
}

void TestQuestions::optionsReferringToOthers() {
    EXPECTED();
    // Exact comparison, case included. The part for distinctIgnoringCase below repeats the test
    // with case ignored and uses the same list for its exceptions.
    QCOMPARE(f.equalOptions, e.equalOptions);
    // Set 5's "Both (b) and (c)" at {116, 4} is listed, while "both the charge" in set 4's entry
    // 170 names nothing by number and is a plain catch-all rule only.
    QCOMPARE(show(f.namingOthersByNumber), show(e.namingByNumber));
    if (e.optionsReferringAbove)
        QCOMPARE(f.optionsReferringAbove, *e.optionsReferringAbove);
    if (e.entriesReferringAbove)
        QCOMPARE(static_cast<int>(f.entriesReferringAbove.size()), *e.entriesReferringAbove);
    if (e.entriesNamingByPlace)
        QCOMPARE(static_cast<int>(f.entriesNamingByPlace.size()), *e.entriesNamingByPlace);
    // Holds for every set without a field in the table, so no set can declare a repeated question
    // as expected.
    QCOMPARE(f.repeatedQuestions.size(), std::size_t{0});
    if (!e.distinctIgnoringCase)
        return;
    // Not even when case is ignored; questions not even ignoring blanks and marks.
    std::map<QString, int> questions;
    // Each question is stored under its folded form with its entry number. When a later one folds
    // to the same string, emplace() adds nothing and returns the earlier element, which gives the
    // message both numbers.
    for (int entry = 1; entry <= QuestionSet::Size; ++entry) {
        const QuizQuestion &q = (*e.set)[entry];
        const auto [it, added] = questions.emplace(audit::folded(q.QuestionText), entry);
        QVERIFY2(added, qPrintable(QStringLiteral("questions %1 and %2").arg(it->second).arg(entry)));
        std::set<QString> options;
        for (std::string_view option : q.OptionTexts)
            options.insert(
                QString::fromLatin1(option.data(), static_cast<qsizetype>(option.size())).toLower());
        // Four different options leave four elements in the set. Set 5's entry 147 has "electron"
        // twice and leaves fewer, which passes because equalOptions names it.
        QVERIFY2(options.size() == 4 || std::count(e.equalOptions.begin(), e.equalOptions.end(), entry),
                 qPrintable(QStringLiteral("equal options in %1").arg(entry)));
    }
}

// How questions end and begin, and how options begin.
void TestQuestions::questionForms() {
    EXPECTED();
    // All figures are gathered in one pass over the entries and compared afterwards, so the pass
    // is the same for each set. Sets that state none of them gather and compare nothing.
    std::map<char, std::vector<int>> ends;
    int letterOrDigit = 0, wordQuestions = 0, optionsSmall = 0, optionsCapitals = 0;
    std::vector<int> multiSentence, noCapital;
    // A full stop after a word of small letters, then a capital; "St.Elmo" is no end of sentence.
    static const QRegularExpression nextSentence(QStringLiteral("[a-z0-9]{2}\\. *[A-Z]"));
    for (int entry = 1; entry <= QuestionSet::Size; ++entry) {
        const QuizQuestion &q = (*e.set)[entry];
        const QString question =
            QString::fromLatin1(q.QuestionText.data(), static_cast<qsizetype>(q.QuestionText.size()));
        // Needs a question that is not empty, as do the calls of front() below. The length bounds
        // in textRules() guard that rule for the questions, and its loop does so for the options.
        const QChar last = question.back();
        // Splits the questions in two: those that end in a letter or digit are counted, the rest
        // are filed under their closing mark. The two parts together make up all entries.
        if (last.isLetterOrNumber()) {
            ++letterOrDigit;
            for (const QString &word : e.questionWords)
                if (question.startsWith(word + QLatin1Char(' '))) {
                    ++wordQuestions;
                    // Stops at the first match, so a question counts once even if two openings in
                    // the list fit it. "Which planet is known as the 'red planet'?" is not counted
                    // at all, because it has its closing mark.
                    break;
                }
        } else {
            ends[last.toLatin1()].push_back(entry);
        }
        if (nextSentence.match(question).hasMatch())
            multiSentence.push_back(entry);
        // Anything but a capital counts, not just a small letter: set 6 lists row 73, which opens
        // with a backquote, and row 135, "pv = rt is".
        if (!question.front().isUpper())
            noCapital.push_back(entry);
        for (std::string_view option : q.OptionTexts) {
            const QString o = QString::fromLatin1(option.data(), static_cast<qsizetype>(option.size()));
            // Adds 1 for true. An option that opens with a digit, a sign or an apostrophe is not
            // small, so "16 as a base" is left out.
            optionsSmall += o.front().isLower();
            // Needs at least one capital and no small letter. "NONE OF THESE" and "U" count; "0"
            // and "-40" have no letters and do not.
            optionsCapitals += o.contains(QRegularExpression(QStringLiteral("[A-Z]"))) &&
                               !o.contains(QRegularExpression(QStringLiteral("[a-z]")));
        }
    }
    // Every mark in the table must end exactly the listed rows. An empty list works because the
    // index operator gives an empty vector for a mark that ends no question.
    for (const auto &[mark, rows] : e.questionEnds)
        QVERIFY2(ends[mark] == rows,
                 qPrintable(QStringLiteral("'%1' ends %2").arg(QLatin1Char(mark)).arg(show(ends[mark]))));
    // The reverse check: a closing mark that the table does not mention fails. It is skipped for a
    // set without a questionEnds table, where any mark would be unexpected.
    if (!e.questionEnds.empty())
        for (const auto &[mark, rows] : ends)
            QVERIFY2(e.questionEnds.count(mark) || rows.empty(),
                     qPrintable(QStringLiteral("'%1' ends %2").arg(QLatin1Char(mark)).arg(show(rows))));
    if (e.questionsEndingInLetterOrDigit)
        QCOMPARE(letterOrDigit, *e.questionsEndingInLetterOrDigit);
    if (e.wordQuestions)
        QCOMPARE(wordQuestions, *e.wordQuestions);
    if (e.multiSentenceRows)
        QCOMPARE(multiSentence, *e.multiSentenceRows);
    if (e.noCapitalStartRows)
        QCOMPARE(noCapital, *e.noCapitalStartRows);
    if (e.optionsStartingSmall)
        QCOMPARE(optionsSmall, *e.optionsStartingSmall);
    if (e.optionsInCapitalsOnly)
        QCOMPARE(optionsCapitals, *e.optionsInCapitalsOnly);
}

// Rows that share all four option texts, in the same order or in another.
void TestQuestions::sharedOptionLists() {
    EXPECTED();
    // Returns a copy of the array, which callers may sort; the views in it still point to the
    // stored texts and are compared by content.
    const auto options = [&e](int entry) { return (*e.set)[entry].OptionTexts; };
    // In set 4, rows 20 and 128 both offer Gynoecium, Androecium, Corolla and Calyx in that order,
    // with keys 2 and 1. The keys are not compared here, since a shared list usually serves
    // different questions.
    for (const std::vector<int> &rows : e.sameOptionsSameOrder)
        for (int row : rows)
            QVERIFY2(options(row) == options(rows.front()), qPrintable(show(rows)));
    for (const std::vector<int> &rows : e.sameOptionsOtherOrder)
        for (int row : rows) {
            // Sorting both copies makes the comparison independent of order; the second check goes
            // back to the unsorted lists.
            auto a = options(row), b = options(rows.front());
            std::sort(a.begin(), a.end());
            std::sort(b.begin(), b.end());
            QVERIFY2(a == b, qPrintable(show(rows)));
            // Apart from the first row itself, every row must differ in order from the first. Rows
            // are not compared with one another beyond that: in set 5's group {83, 115, 238}, rows
            // 115 and 238 are each held against 83 only.
            QVERIFY2(row == rows.front() || options(row) != options(rows.front()), qPrintable(show(rows)));
        }
}

// Printable ASCII, no empty text, no blank at either end, the length bounds, keys 1 to 4.
void TestQuestions::textRules() {
    EXPECTED();
    QCOMPARE(show(f.ruleBreaks), QString());
    // The bounds are the extremes over all six sets: set 2 has both the shortest question with 7
    // characters and the longest with 155, and set 4 has the longest option with 85. A new text
    // beyond them needs a change here as well as in the set's table.
    QVERIFY(f.shortestQuestion >= 7 && f.longestQuestion <= 155);
    QVERIFY(f.longestOption <= 85);
    for (int entry = 1; entry <= QuestionSet::Size; ++entry) {
        const QuizQuestion &q = (*e.set)[entry];
        // Read straight from the entries and not from the figures. Several tests index OptionTexts
        // with RightOption - 1, which stays inside the array only while this holds.
        QVERIFY(q.RightOption >= 1 && q.RightOption <= 4);
        for (std::string_view option : q.OptionTexts)
            QVERIFY(!option.empty());
    }
    // Every entry is counted under one of the four keys, so the counts add up to the number of
    // entries.
    QCOMPARE(f.keys[0] + f.keys[1] + f.keys[2] + f.keys[3], QuestionSet::Size);
}

void TestQuestions::tellingEntriesAsStored_data() {
    QTest::addColumn<int>("index");
    // The column holds an index into the table instead of the Telling itself, which would have to
    // be a registered metatype. The table is static, so the index means the same in the test.
    for (std::size_t i = 0; i < tellingEntries().size(); ++i) {
        const Telling &t = tellingEntries()[i];
        // Finds the set's name by its address. Each Telling must therefore point to a set in
        // allSets(), because the result is used without a check for the end.
        const auto name = std::find_if(allSets().begin(), allSets().end(),
                                       [&t](const auto &s) { return s.second == t.set; });
        // Names the row after its entry, such as "set 4 entry 143", so a failure can be traced
        // without counting the table.
        QTest::addRow("%s entry %d", qPrintable(name->first), t.entry) << static_cast<int>(i);
    }
}

void TestQuestions::tellingEntriesAsStored() {
    QFETCH(int, index);
    const Telling &t = tellingEntries()[static_cast<std::size_t>(index)];
    const QuizQuestion &q = (*t.set)[t.entry];
    // Wrapping the literal in a string_view makes this a comparison of content and length. Blanks
    // count, so losing one of the two before "from outer space" in set 1's first question fails.
    QCOMPARE(q.QuestionText, std::string_view(t.question));
    for (std::size_t k = 0; k < 4; ++k)
        QCOMPARE(q.OptionTexts[k], std::string_view(t.options[k]));
    // The key is converted to the type of RightOption because QCOMPARE wants both sides alike.
    QCOMPARE(q.RightOption, std::int16_t(t.key));
}

// Number k is entry k itself: the first, the last and those between.
void TestQuestions::numberSelectsEntry() {
    const QuestionSet &set = QuestionSet1;
    // Entries are numbered from 1 although they lie in an array. If the numbering shifted by one,
    // each of these five comparisons would meet a neighbouring question; 1 and 250 cover the two
    // ends.
    QCOMPARE(set[1].QuestionText,
             std::string_view("A kind of radiation consisting of atomic nuclei  from outer space"));
    QCOMPARE(set[100].QuestionText, std::string_view("Why does a dead body float on water"));
    QCOMPARE(set[105].QuestionText, std::string_view("Universal recipients have which blood group"));
    QCOMPARE(set[240].QuestionText, std::string_view("The primary cell"));
    QCOMPARE(set[250].QuestionText, std::string_view("The highest mountain peak above sea level is"));
}

// No question stands in two sets, not even ignoring case, blanks and marks, but the
// few that a level asks again word for word.
void TestQuestions::noQuestionTextInAnotherSet() {
    using Shared = std::tuple<const QuestionSet *, int, const QuestionSet *, int>;
    // Each tuple puts the lower set first, since the loops below visit a pair only in that order.
    // Written the other way round, an exception would never be found.
    const std::set<Shared> allowed{
        {&QuestionSet2, 52, &QuestionSet4, 69},   // "Meningitis affects"
        {&QuestionSet4, 233, &QuestionSet5, 49},  // "The cloudy nights are warmer because"
        {&QuestionSet2, 196, &QuestionSet6, 186}, // "The farthest planet to sun is"
        {&QuestionSet4, 236, &QuestionSet6, 204}, // "Berry is an example for"
    };
    // Starting b at a + 1 visits each of the 15 pairs of sets once and never compares a set with
    // itself; repeats inside a set belong to optionsReferringToOthers().
    for (std::size_t a = 0; a < allSets().size(); ++a)
        for (std::size_t b = a + 1; b < allSets().size(); ++b) {
            const QuestionSet &one = *allSets()[a].second, &two = *allSets()[b].second;
            // Indexing one set by its folded questions turns the comparison of two sets into 250
            // lookups instead of 62500 comparisons.
            std::map<QString, int> inTwo;
            for (int entry = 1; entry <= QuestionSet::Size; ++entry)
                inTwo.emplace(audit::folded(two[entry].QuestionText), entry);
            for (int entry = 1; entry <= QuestionSet::Size; ++entry) {
                const auto it = inTwo.find(audit::folded(one[entry].QuestionText));
                if (it == inTwo.end())
                    continue;
                const bool known = allowed.count({&one, entry, &two, it->second}) > 0;
                // An allowed pair must also agree exactly, case and marks included. Editing the
                // wording on one side only fails here, even though the folded forms may still
                // match.
                QVERIFY2(known && one[entry].QuestionText == two[it->second].QuestionText,
                         qPrintable(QStringLiteral("%1 entry %2 and %3 entry %4")
                                        .arg(allSets()[a].first)
                                        .arg(entry)
                                        .arg(allSets()[b].first)
                                        .arg(it->second)));
            }
        }
}

// Entries that other levels ask again in other words.
void TestQuestions::linksToOtherLevels() {
    // Accepts three planets, in any case. The table reworded5 further down narrows the same entry
    // to an option that contains "enus".
    const QuizQuestion &planet = QuestionSet1[11];
    const std::string_view right = planet.OptionTexts[static_cast<std::size_t>(planet.RightOption - 1)];
    const QString named = QString::fromLatin1(right.data(), static_cast<qsizetype>(right.size())).toLower();
    QVERIFY2(named == QLatin1String("jupiter") || named == QLatin1String("venus") ||
                 named == QLatin1String("mars"),
             qPrintable(named));

    // These rows are fixed on their own because the blocks for levels 4 and 6 compare against
    // them. If one changed, the comparisons below could still agree with each other while both
    // were different.
    QCOMPARE(QuestionSet2[52].QuestionText, std::string_view("Meningitis affects"));
    QCOMPARE(QuestionSet2[52].RightOption, std::int16_t{1});
    QCOMPARE(QuestionSet2[196].QuestionText, std::string_view("The farthest planet to sun is"));
    QCOMPARE(QuestionSet2[196].RightOption, std::int16_t{2});
    QCOMPARE(QuestionSet2[196].OptionTexts[1], std::string_view("Neptune"));

    // One option list serves four rows, and the key tells the number systems apart: row 117 of set
    // 3 asks for the binary system with key 2, row 208 of set 4 has key 3 for base 8, row 36 of
    // set 5 key 4 for base 10, and row 161 of set 6 the hexadecimal with key 1.
    const std::array<std::string_view, 4> bases{"16 as a base", "2 as a base", "8 as a base", "10 as a base"};
    QCOMPARE(QuestionSet3[117].OptionTexts, bases);
    QCOMPARE(QuestionSet3[117].RightOption, std::int16_t{2});
    QVERIFY(QuestionSet3[117].QuestionText.find("binary") != std::string_view::npos);

    // Level 4 asks level 2's question on meningitis with other options, and rewords
    // three of level 3's with a right option that names the same thing.
    QCOMPARE(QuestionSet4[69].QuestionText, QuestionSet2[52].QuestionText);
    QCOMPARE(QuestionSet4[69].RightOption, std::int16_t{1});
    QVERIFY(QuestionSet4[69].OptionTexts != QuestionSet2[52].OptionTexts);
    QCOMPARE(QuestionSet4[236].QuestionText, std::string_view("Berry is an example for"));
    QCOMPARE(QuestionSet4[236].RightOption, std::int16_t{3});
    // The text of the right option. The key counts from 1 and the array from 0, hence the
    // subtraction; the view returned points into the set's storage.
    const auto rightOption = [](const QuestionSet &set, int entry) {
        const QuizQuestion &q = set[entry];
        return q.OptionTexts[static_cast<std::size_t>(q.RightOption - 1)];
    };
    // Each triple is a row of set 4, an entry of set 3 and a piece that both right options must
    // contain. Pieces such as "ight" leave out the first letter so that its case does not matter.
    // The three pairs also stand in the allowed list of noFactInTwoLevels(), so the two places
    // have to change together.
    const std::tuple<int, int, std::string_view> reworded[] = {
        {24, 72, "H2O"}, {193, 58, "ight"}, {206, 140, "0"}};
    for (const auto &[row, entry, named] : reworded) {
        QVERIFY(QuestionSet4[row].QuestionText != QuestionSet3[entry].QuestionText);
        QVERIFY(QuestionSet4[row].OptionTexts != QuestionSet3[entry].OptionTexts);
        QVERIFY2(rightOption(QuestionSet4, row).find(named) != std::string_view::npos,
                 qPrintable(QString::number(row)));
        QVERIFY2(rightOption(QuestionSet3, entry).find(named) != std::string_view::npos,
                 qPrintable(QString::number(entry)));
    }
    QVERIFY(
        QuestionSet4[224].QuestionText.starts_with('\'')); // the one question that opens with an apostrophe
    QCOMPARE(QuestionSet4[208].OptionTexts, bases);
    QCOMPARE(QuestionSet4[208].RightOption, std::int16_t{3});
    QVERIFY(QuestionSet4[208].QuestionText.find("ctal") != std::string_view::npos);

    // Level 5: row 49 is level 4's row 233; other rows reword rows of levels 1, 3, 4 and 6.
    QCOMPARE(QuestionSet5[49].QuestionText, QuestionSet4[233].QuestionText);
    QCOMPARE(QuestionSet5[49].OptionTexts, QuestionSet4[233].OptionTexts);
    QCOMPARE(QuestionSet5[49].RightOption, QuestionSet4[233].RightOption);
    // (the other level's set and entry, this row, what this right option names, what the other's names)
    const std::tuple<const QuestionSet *, int, int, std::string_view, std::string_view> reworded5[] = {
        {&QuestionSet4, 197, 41, "ohm", "ohm"},
        {&QuestionSet4, 121, 159, "iamond", "iamond"},
        {&QuestionSet4, 15, 226, "arbon dioxide", "arbon dioxide"},
        {&QuestionSet1, 237, 87, "ewton", "ewton"},
        {&QuestionSet1, 51, 100, "Gold", "Au"},
        {&QuestionSet3, 30, 139, "100", "100"},
        {&QuestionSet3, 169, 191, "oon", "oon"},
        {&QuestionSet1, 11, 236, "enus", "enus"},
    };
    for (const auto &[other, entry, row, here, there] : reworded5) {
        // Questions and option lists must both differ as stored, so a plain copy of the other
        // level's row does not pass as a rewording.
        QVERIFY(QuestionSet5[row].QuestionText != (*other)[entry].QuestionText);
        QVERIFY(QuestionSet5[row].OptionTexts != (*other)[entry].OptionTexts);
        QVERIFY2(rightOption(QuestionSet5, row).find(here) != std::string_view::npos,
                 qPrintable(QString::number(row)));
        QVERIFY2(rightOption(*other, entry).find(there) != std::string_view::npos,
                 qPrintable(QString::number(entry)));
    }
    // Works on a copy, so the sets keep their order. Equal sorted lists with unequal stored ones,
    // as for rows 236 and 1 below, mean the same options in another order.
    auto sortedOptions = [](const QuestionSet &set, int entry) {
        auto o = set[entry].OptionTexts;
        std::sort(o.begin(), o.end());
        return o;
    };
    QCOMPARE(sortedOptions(QuestionSet5, 236), sortedOptions(QuestionSet5, 1));
    QVERIFY(QuestionSet5[236].OptionTexts != QuestionSet5[1].OptionTexts);
    QCOMPARE(QuestionSet5[36].OptionTexts, bases);
    QCOMPARE(QuestionSet5[36].RightOption, std::int16_t{4});
    // The decimal system, not the hexadecimal.
    QVERIFY(QuestionSet5[36].QuestionText.find("ecimal") != std::string_view::npos);
    // Needed beside the check above, since "hexadecimal" contains "ecimal" as well. Both pieces
    // leave out the first letter so that a capital does not matter.
    QVERIFY(QuestionSet5[36].QuestionText.find("exadecimal") == std::string_view::npos);
    // The mended row: the positron's mass is the electron's, and the key says so.
    QCOMPARE(QuestionSet5[147].QuestionText,
             std::string_view("Mass of a positron is the same as that of the"));
    // Options 1 and 4 are the same text, so a reader could pick either; the key must be the first.
    // The row is listed under equalOptions of set 5 for the same reason.
    QCOMPARE(QuestionSet5[147].OptionTexts[0], std::string_view("electron"));
    QCOMPARE(QuestionSet5[147].OptionTexts[3], std::string_view("electron"));
    QCOMPARE(QuestionSet5[147].RightOption, std::int16_t{1});
    // The none kind of catch-all is never the key: its rows have keys 1, 2 and 3 in 25, 13 and 13 rows.
    std::array<int, 4> noneKeys{};
    for (int row = 1; row <= QuestionSet::Size; ++row) {
        const std::string_view last = QuestionSet5[row].OptionTexts[3];
        if (last == "none of the above" || last == "NONE OF THESE" || last == "NONE OF THE ABOVE")
            ++noneKeys[static_cast<std::size_t>(QuestionSet5[row].RightOption - 1)];
    }
    QCOMPARE(noneKeys, (std::array<int, 4>{25, 13, 13, 0}));
    // The table of double blanks names this question only once, so the number of them is fixed
    // here.
    QCOMPARE(QString::fromLatin1(QuestionSet5[26].QuestionText.data(),
                                 static_cast<qsizetype>(QuestionSet5[26].QuestionText.size()))
                 .count(QStringLiteral("  ")),
             2);

    // Level 6: rows 186 and 204 ask other levels' questions with other options; rows
    // 110, 136, 153 and 209 reword questions whose right option names the same thing.
    QCOMPARE(QuestionSet6[186].QuestionText, QuestionSet2[196].QuestionText);
    QCOMPARE(QuestionSet6[186].RightOption, std::int16_t{3});
    QCOMPARE(rightOption(QuestionSet6, 186), rightOption(QuestionSet2, 196));
    QVERIFY(QuestionSet6[186].OptionTexts != QuestionSet2[196].OptionTexts);
    QCOMPARE(QuestionSet6[204].QuestionText, QuestionSet4[236].QuestionText);
    QCOMPARE(QuestionSet6[204].RightOption, QuestionSet4[236].RightOption);
    QVERIFY(QuestionSet6[204].OptionTexts != QuestionSet4[236].OptionTexts);
    // Same layout as reworded5. The last line needs two pieces because the levels spell the name
    // differently, with one m in set 6 and two in set 2. These pairs are allowed in
    // noFactInTwoLevels() too.
    const std::tuple<const QuestionSet *, int, int, std::string_view, std::string_view> reworded6[] = {
        {&QuestionSet2, 188, 110, "feathers", "feathers"},
        {&QuestionSet5, 118, 136, "sodium hydroxide", "sodium hydroxide"},
        {&QuestionSet3, 213, 153, "37", "37"},
        {&QuestionSet2, 107, 209, "Fleming", "Flemming"},
    };
    for (const auto &[other, entry, row, here, there] : reworded6) {
        QVERIFY(QuestionSet6[row].QuestionText != (*other)[entry].QuestionText);
        QVERIFY(QuestionSet6[row].OptionTexts != (*other)[entry].OptionTexts);
        QVERIFY2(rightOption(QuestionSet6, row).find(here) != std::string_view::npos,
                 qPrintable(QString::number(row)));
        QVERIFY2(rightOption(*other, entry).find(there) != std::string_view::npos,
                 qPrintable(QString::number(entry)));
    }
    // Row 48 asks level 2's Earth-Sun distance with options of another kind.
    QVERIFY(QuestionSet6[48].QuestionText != QuestionSet2[62].QuestionText);
    // Looks for each of row 48's options among those of level 2's entry 62, so not even one text
    // may be shared.
    for (std::string_view option : QuestionSet6[48].OptionTexts)
        QVERIFY(std::find(QuestionSet2[62].OptionTexts.begin(), QuestionSet2[62].OptionTexts.end(), option) ==
                QuestionSet2[62].OptionTexts.end());
    // Rows 30 and 56 ask one question in other words, with Pedicel second and right.
    for (int row : {30, 56}) {
        QCOMPARE(QuestionSet6[row].OptionTexts[1], std::string_view("Pedicel"));
        QCOMPARE(QuestionSet6[row].RightOption, std::int16_t{2});
    }
    QCOMPARE(QuestionSet6[161].OptionTexts, bases);
    // The runners-up of the length bounds.
    QCOMPARE(QuestionSet6[135].QuestionText.size(), std::size_t{10});
    QCOMPARE(QuestionSet6[175].QuestionText.size(), std::size_t{120});
    QCOMPARE(QuestionSet6[97].OptionTexts[0].size(), std::size_t{73});
    std::vector<std::size_t> questionLengths, optionLengths;
    for (int row = 1; row <= QuestionSet::Size; ++row) {
        questionLengths.push_back(QuestionSet6[row].QuestionText.size());
        for (std::string_view option : QuestionSet6[row].OptionTexts)
            optionLengths.push_back(option.size());
    }
    std::sort(questionLengths.begin(), questionLengths.end());
    // Sorting through reverse iterators puts the longest first, so index 1 is the second longest
    // option. The questions are sorted upwards instead, which makes index 1 the second shortest
    // and 248 the second longest of 250.
    std::sort(optionLengths.rbegin(), optionLengths.rend());
    QCOMPARE(questionLengths[1], std::size_t{10});
    QCOMPARE(questionLengths[248], std::size_t{120});
    QCOMPARE(optionLengths[1], std::size_t{73});
}

// Each row holds two made-up entries and whether they ask one fact. The options travel as byte
// arrays because an entry only holds views and needs storage that lives as long as the test
// function.
void TestQuestions::sameFact_data() {
    QTest::addColumn<QByteArray>("question1");
    QTest::addColumn<QByteArrayList>("options1");
    QTest::addColumn<int>("key1");
    QTest::addColumn<QByteArray>("question2");
    QTest::addColumn<QByteArrayList>("options2");
    QTest::addColumn<int>("key2");
    QTest::addColumn<bool>("same");
    const QByteArrayList planets{"Saturn", "Jupiter", "Mars", "Mercury"};
    // The right option is second in one entry and first in the other, and differs in the case of
    // its first letter, so neither position nor spelling may decide.
    QTest::newRow("reworded") << QByteArray("The instrument used to record earthquakes is the")
                              << QByteArrayList{"barometer", "seismograph", "hygrometer", "ammeter"} << 2
                              << QByteArray("Earthquakes are recorded by an instrument called the")
                              << QByteArrayList{"Seismograph", "Thermometer", "Barometer", "Odometer"} << 1
                              << true;
    // "Pacific Ocean" and "the pacific  ocean" have to be taken as one answer, which means
    // ignoring the case, the doubled blank and the leading article.
    QTest::newRow("answer in other case, blanks and article")
        << QByteArray("The largest ocean on Earth is the")
        << QByteArrayList{"Atlantic Ocean", "Pacific Ocean", "Indian Ocean", "Arctic Ocean"} << 2
        << QByteArray("Which is the largest ocean of the Earth?")
        << QByteArrayList{"the Indian Ocean", "the pacific  ocean", "the Arctic Ocean", "the Southern Ocean"}
        << 2 << true;
    // "insects" in one question has to meet "insect" in the other, and the order of the options
    // changes the key from 2 to 3.
    QTest::newRow("plural and singular")
        << QByteArray("Which insects make honey") << QByteArrayList{"Ants", "Bees", "Wasps", "Moths"} << 2
        << QByteArray("Honey is made by an insect called the")
        << QByteArrayList{"ants", "moths", "bees", "wasps"} << 3 << true;
    // Both right options are "Jupiter" and both option lists are the same. The answer alone must
    // not be enough, or every two questions about one planet would count as a repeat.
    QTest::newRow("another fact with the same answer")
        << QByteArray("The largest planet of the solar system is") << planets << 2
        << QByteArray("The planet with the Great Red Spot is") << planets << 2 << false;
    // The questions differ in one word, but the keys 2 and 4 pick Jupiter and Mercury. However
    // alike the questions are, different answers make different facts.
    QTest::newRow("the same words with another answer")
        << QByteArray("The largest planet of the solar system is") << planets << 2
        << QByteArray("The smallest planet of the solar system is") << planets << 4 << false;
    QTest::newRow("one content word and function words")
        << QByteArray("Which of these is the gas that we breathe out")
        << QByteArrayList{"oxygen", "carbon dioxide", "nitrogen", "helium"} << 2
        << QByteArray("Which of these is the gas that a fire gives out")
        << QByteArrayList{"carbon dioxide", "neon", "argon", "hydrogen"} << 1 << false;
    // "Marsh gas is" has little to compare, and only "gas" comes back in the other question. The
    // next row keeps the same first entry and brings back both words, "marsh" as "marshes", which
    // must turn the result.
    QTest::newRow("short question, one word of two")
        << QByteArray("Marsh gas is") << QByteArrayList{"methane", "ethane", "propane", "butane"} << 1
        << QByteArray("The main gas in natural gas is")
        << QByteArrayList{"butane", "methane", "ethane", "propane"} << 2 << false;
    QTest::newRow("short question, both words")
        << QByteArray("Marsh gas is") << QByteArrayList{"methane", "ethane", "propane", "butane"} << 1
        << QByteArray("The gas that bubbles up from marshes is")
        << QByteArrayList{"butane", "methane", "ethane", "propane"} << 2 << true;
    // First entry of the two rows below. Its right option, "all of the above", says nothing by
    // itself, so these rows fix what happens when both keys are such a text.
    const QByteArrayList features{"hair", "mammary glands", "a four-chambered heart", "all of the above"};
    QTest::newRow("catch-all key, the same options")
        << QByteArray("Mammals have") << features << 4 << QByteArray("Unlike other vertebrates mammals have")
        << QByteArrayList{"hair on the skin", "mammary glands", "three ear bones", "all of the above"} << 4
        << true;
    // Both right options read "all of the above" and both questions speak of mammals, yet the
    // options share nothing else. The equal text of a catch-all must not be taken for an equal
    // answer.
    QTest::newRow("catch-all key, other options")
        << QByteArray("Mammals have") << features << 4 << QByteArray("Mammals that live in the sea include")
        << QByteArrayList{"whales", "dolphins", "seals", "all of the above"} << 4 << false;
}

// Whether two entries ask one fact: the same answer, however written, and
// questions that share most of what they say.
void TestQuestions::sameFact() {
    QFETCH(QByteArray, question1);
    QFETCH(QByteArrayList, options1);
    QFETCH(int, key1);
    QFETCH(QByteArray, question2);
    QFETCH(QByteArrayList, options2);
    QFETCH(int, key2);
    QFETCH(bool, same);
    // The fetched byte arrays are locals of this function and so outlive both entries, as
    // entryOver() requires.
    const QuizQuestion one = entryOver(question1, options1, key1), two = entryOver(question2, options2, key2);
    // Asked in both orders, since the result must not depend on which entry comes first.
    QCOMPARE(audit::askSameFact(one, two), same);
    QCOMPARE(audit::askSameFact(two, one), same);
}

// Each row names the place to overwrite, the new entry and the pairs expected to appear, in the
// form that describe() writes. An empty list says that the planted entry must not be reported at
// all.
void TestQuestions::repeatPlantedInSets_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QByteArray>("question");
    QTest::addColumn<QByteArrayList>("options");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("added");
    // Set 1's entry 250 asks for "The highest mountain peak above sea level". The planted question
    // is worded differently and writes its answer in small letters, so an exact comparison of
    // texts would miss it.
    QTest::newRow("level 1's mountain in level 4")
        << 4 << 100 << QByteArray("Which is the highest mountain on Earth above sea level")
        << QByteArrayList{"K2", "Mount Kilimanjaro", "mount everest", "Mont Blanc"} << 3
        << QStringList{"1#250 / 4#100"};
    QTest::newRow("level 2's Great Red Spot in level 6")
        << 6 << 19 << QByteArray("Which planet has a storm called the Great Red Spot")
        << QByteArrayList{"Mercury", "Jupiter", "Neptune", "Earth"} << 2 << QStringList{"2#162 / 6#19"};
    // Same place, same options and same key as the row before, but another question. Only the
    // wording keeps it from being paired with level 2's entry.
    QTest::newRow("another fact of Jupiter in level 6")
        << 6 << 19 << QByteArray("Io and Europa are moons of the planet")
        << QByteArrayList{"Mercury", "Jupiter", "Neptune", "Earth"} << 2 << QStringList{};
    // The planted mountain now stands in the same level as entry 250. Repeats are reported between
    // levels only, so nothing may be added.
    QTest::newRow("level 1's mountain in level 1")
        << 1 << 10 << QByteArray("Which is the highest mountain on Earth above sea level")
        << QByteArrayList{"K2", "Mount Kilimanjaro", "mount everest", "Mont Blanc"} << 3 << QStringList{};
}

// Copies of the six sets with one entry replaced show just the pairs that the new
// entry makes with other levels.
void TestQuestions::repeatPlantedInSets() {
    QFETCH(int, level);
    QFETCH(int, entry);
    QFETCH(QByteArray, question);
    QFETCH(QByteArrayList, options);
    QFETCH(int, key);
    QFETCH(QStringList, added);
    // One heap block for the entries of all six copies. It is declared before the sets built on it
    // and so is destroyed after them.
    const auto entries = std::make_unique<std::array<QuestionSet::Entries, 6>>();
    std::vector<QuestionSet> copies;
    // The vector must not grow later, because planted holds the addresses of its elements and a
    // reallocation would leave them dangling.
    copies.reserve(entries->size());
    std::vector<const QuestionSet *> planted;
    for (std::size_t i = 0; i < entries->size(); ++i) {
        // Copies entry k, counted from 1, to array place k - 1. The texts are views, so the copies
        // go on using the stored characters.
        for (int k = 1; k <= QuestionSet::Size; ++k)
            (*entries)[i][static_cast<std::size_t>(k - 1)] = (*allSets()[i].second)[k];
        planted.push_back(&copies.emplace_back((*entries)[i]));
    }
    (*entries)[static_cast<std::size_t>(level - 1)][static_cast<std::size_t>(entry - 1)] =
        entryOver(question, options, key);

    // The first audit runs over the stored sets, whose own deliberate pairs would otherwise appear
    // in the result. Only what the planted entry adds is of interest here.
    const auto before = audit::factRepeats(levels()), after = audit::factRepeats(planted);
    std::vector<std::pair<EntryRef, EntryRef>> made;
    // Needs both lists in ascending order. It keeps the pairs that are in after but not in before;
    // pairs that vanish because the overwritten entry took part in them are not looked at.
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(made));
    QStringList found;
    for (const auto &pair : made)
        found << describe(pair);
    QCOMPARE(found, added);
}

// No fact is asked in two levels, but where a level asks another's on purpose. On
// failure every pair found is listed, one a line.
void TestQuestions::noFactInTwoLevels() {
    // The lower level comes first in each pair, and a pair written the other way round would not
    // match. A pair listed here but no longer found does not fail this test; linksToOtherLevels()
    // is the one that holds the rows to their links.
    std::set<std::pair<EntryRef, EntryRef>> allowed{
        {{2, 52}, {4, 69}},   // meningitis, with other options
        {{4, 233}, {5, 49}},  // cloudy nights, word for word
        {{4, 236}, {6, 204}}, // the berry, with other options
        {{2, 196}, {6, 186}}, // the farthest planet, with other options
        {{4, 15}, {5, 226}},  // the gas a leaf takes in
        {{3, 72}, {4, 24}},   // the formula of water
        {{4, 121}, {5, 159}}, // the hardest mineral
        {{3, 58}, {4, 193}},  // the number of planets
        {{4, 197}, {5, 41}},  // the ohm
        {{3, 140}, {4, 206}}, // water freezing
        {{1, 237}, {5, 87}},  // the newton
        {{1, 51}, {5, 100}},  // gold and Au
        {{5, 118}, {6, 136}}, // caustic soda
        {{3, 30}, {5, 139}},  // water boiling
        {{3, 169}, {5, 191}}, // the Moon
        {{1, 11}, {5, 236}},  // the hottest planet
        {{2, 188}, {6, 110}}, // a kilogram of feathers
        {{3, 213}, {6, 153}}, // body temperature
        {{2, 107}, {6, 209}}, // penicillin
        {{2, 62}, {6, 48}},   // the distance to the Sun
        {{2, 188}, {5, 110}}, // feathers again, in a fixed row
        {{5, 110}, {6, 110}}, // and the same
    };
    // The number bases share one option list.
    const EntryRef bases[] = {{3, 117}, {4, 208}, {5, 36}, {6, 161}};
    // Adds the six pairs of the four rows. The array is in level order, so the lower level comes
    // first in them as well.
    for (std::size_t i = 0; i < std::size(bases); ++i)
        for (std::size_t j = i + 1; j < std::size(bases); ++j)
            allowed.insert({bases[i], bases[j]});

    const std::vector<const QuestionSet *> sets = levels();
    // Turns a reference back into its entry: levels and entries both count from 1, and the level
    // is reduced by one to index the vector.
    const auto at = [&sets](EntryRef ref) -> const QuizQuestion & {
        return (*sets[static_cast<std::size_t>(ref.level - 1)])[ref.entry];
    };
    QStringList found;
    // Collects every unexpected pair before failing. Each line gives the two places, the right
    // option of the first entry and both questions, which is enough to judge whether to reword an
    // entry or to allow the pair.
    for (const auto &pair : audit::factRepeats(sets))
        if (allowed.count(pair) == 0)
            found << QStringLiteral("%1 (%2): %3 | %4")
                         .arg(describe(pair), latin1(audit::rightOptionOf(at(pair.first))),
                              latin1(at(pair.first).QuestionText), latin1(at(pair.second).QuestionText));
    if (!found.isEmpty())
        QFAIL(
            qPrintable(QStringLiteral("%1 pairs of entries ask one fact in two levels:\n").arg(found.size()) +
                       found.join(QLatin1Char('\n'))));
}

// Rows of levels 4 to 6 that share all four option texts with another row of any
// level: how many, how many in the same order, and in how many the right option
// differs from that of a row sharing the list.
void TestQuestions::sharedOptionListsAcrossLevels_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("sharing");
    QTest::addColumn<int>("sameOrder");
    QTest::addColumn<int>("otherOrder");
    QTest::addColumn<int>("rightDiffers"); // -1: "most"
    QTest::newRow("level 4") << 4 << 28 << 16 << 12 << 23;
    QTest::newRow("level 5") << 5 << 32 << 21 << 11 << 28;
    QTest::newRow("level 6") << 6 << 17 << 13 << 4 << -1;
}

void TestQuestions::sharedOptionListsAcrossLevels() {
    QFETCH(int, level);
    QFETCH(int, sharing);
    QFETCH(int, sameOrder);
    QFETCH(int, otherOrder);
    QFETCH(int, rightDiffers);
    // The level picks the set by position, which relies on the order of allSets().
    const QuestionSet &set = *allSets().at(static_cast<std::size_t>(level - 1)).second;
    // Counters of rows, not of pairs: a row that shares its list with three others adds 1 to
    // shares, and at most 1 to each of the other two.
    int shares = 0, same = 0, differs = 0;
    for (int row = 1; row <= QuestionSet::Size; ++row) {
        const QuizQuestion &q = set[row];
        auto mine = q.OptionTexts;
        std::sort(mine.begin(), mine.end());
        bool shared = false, inOrder = false, otherKey = false;
        for (const auto &[name, other] : allSets())
            for (int entry = 1; entry <= QuestionSet::Size; ++entry) {
                // Leaves out only the row itself. Other rows of the same level still count, so
                // rows 20 and 128 of level 4 each make the other a sharing row.
                if (other == &set && entry == row)
                    continue;
                const QuizQuestion &o = (*other)[entry];
                auto theirs = o.OptionTexts;
                std::sort(theirs.begin(), theirs.end());
                if (theirs != mine)
                    continue;
                shared = true;
                // One partner in the same order is enough. A row that has partners in both orders
                // counts as the same order, which is why the other group can be taken as the
                // remainder below.
                inOrder = inOrder || o.OptionTexts == q.OptionTexts;
                // Compares the texts of the right options and not their numbers, because the same
                // answer may stand at another place in a reordered list. Row 49 of level 5 and row
                // 233 of level 4 share list and answer, so that pair alone would not set the flag.
                otherKey = otherKey || o.OptionTexts[static_cast<std::size_t>(o.RightOption - 1)] !=
                                           q.OptionTexts[static_cast<std::size_t>(q.RightOption - 1)];
            }
        shares += shared;
        same += shared && inOrder;
        differs += shared && otherKey;
    }
    QCOMPARE(shares, sharing);
    QCOMPARE(same, sameOrder);
    QCOMPARE(shares - same, otherOrder);
    if (rightDiffers >= 0)
        QCOMPARE(differs, rightDiffers);
    else
        QVERIFY(differs * 2 > shares);
}

// Provides main() with a core application and no GUI. The class is declared in a .cpp file, so the
// output of moc has to be included after it for Q_OBJECT and the test slots to work.
QTEST_GUILESS_MAIN(TestQuestions)
#include "tst_questions.moc"
