// The parser: postfix order (precedence, left grouping, the leading sign), argument counts and
// the seven error texts.
#include "formulatest.h"

namespace gaugix::test {
namespace {

class ParserTest : public FormulaTest {
  protected:
    // The postfix list of `source` as text, or "!" and the error.
    std::string PostfixOf(std::string_view source) {
        // Each Formula lives in formulas_ behind a unique_ptr, so the reference stays valid when
        // the vector later grows.
        Formula& formula = *formulas_.emplace_back(std::make_unique<Formula>());
        const CompileResult result = engine_.Compile(source, formula);
        // The error follows "!" with no blank between them.
        if (!result.ok) return "!" + result.error;
        return PostfixText(formula.postfix.Items());
    }
};

struct PostfixCase {
    const char* source;
    const char* postfix;
};

// Every binary operator groups to the left, ^ included, so "2^3^2" is (2^3)^2. A leading sign
// becomes a -1 token and a multiplication that binds before ^, so "-2^2" is (-1*2)^2. ^ binds
// above * and mod, which bind above + and -, and + binds above comparisons and bitand. "1 or 2 and
// 3" groups as (1 or 2) and 3. A ")" or ";" after a complete formula ends it without error, and
// the rest does not enter the postfix.
TEST_F(ParserTest, PostfixTable) {
    const PostfixCase cases[] = {
        {"#5+1", "#5 1 +"},
        {"(#1+#2)/2", "#1 #2 + 2 /"},
        {"1-2-3", "1 2 - 3 -"},
        {"2^3^2", "2 3 ^ 2 ^"},
        {"1+2*3^2", "1 2 3 2 ^ * +"},
        {"1*2+3", "1 2 * 3 +"},
        {"-#1", "-1 #1 *"},
        {"-(#1+2)*3", "-1 #1 2 + * 3 *"},
        {"-2^2", "-1 2 * 2 ^"},
        {"-#1+1", "-1 #1 * 1 +"},
        {"2*(-3)", "2 -1 3 * *"},
        {"#1+1>5 and #2<3", "#1 1 + 5 > #2 3 < and"},
        {"5 bitand 3+1", "5 3 1 + bitand"},
        {"1 == 2 /= 3", "1 2 == 3 /="},
        {"1 or 2 and 3", "1 2 or 3 and"},
        {"7 mod 2*3", "7 2 mod 3 *"},
        {"min(#1;#2;#3)", "#1 #2 #3 min"},
        {"pi()", "pi"},
        {"sin(cos(1))", "1 cos sin"},
        {"if(#7>=2;#8;0)", "#7 2 >= #8 0 if"},
        {"round(#1*100;2)", "#1 100 * 2 round"},
        {"max(-1;-#2)", "-1 1 * -1 #2 * max"},
        {"abs(1,5)", "1.5 abs"},
        {"#1)", "#1"},
        {"#1;5", "#1"},
        {"#1;#2", "#1"},
        {"(((1)))", "1"},
        {"count()+count()", "count count +"},
    };
    for (const PostfixCase& c : cases)
        EXPECT_EQ(PostfixOf(c.source), c.postfix) << c.source;
}

// argCount is stored in each function token; in postfix order the counts are 3, 0, 2.
TEST_F(ParserTest, ArgumentCountsAreStoredInTheFunctionToken) {
    Formula& formula = MustCompile("min(#1;#2;#3)+pi()+if(1;2)");
    std::vector<int> counts;
    for (const Token* token : formula.postfix.Items()) {
        if (token->kind == TokenKind::Function) counts.push_back(token->argCount);
    }
    EXPECT_EQ(counts, (std::vector<int>{3, 0, 2}));
}

// formula.tokens holds the inserted -1 and * ahead of #1, three tokens for a two-character source.
TEST_F(ParserTest, SignInsertsAMinusOneToken) {
    Formula& formula = MustCompile("-#1");
    ASSERT_EQ(formula.tokens.size(), 3u);
    EXPECT_EQ(formula.tokens[0]->kind, TokenKind::Integer);
    EXPECT_EQ(formula.tokens[0]->integer, -1);
    EXPECT_TRUE(formula.tokens[1]->IsOperator(OperatorId::Mul));
}

// A sign passes at the start, after "(" and after ";", as "2*(-3)" and "max(-1;-#2)" show, so
// "2*-3" and "--1" fail. A string is never an operand. Two operands side by side give expected
// operator, but an operand followed by "(" gives wrong operator. if takes 2 or 3 arguments, round
// 1 or 2, and min, max and null at least one.
TEST_F(ParserTest, ErrorTable) {
    const ErrorCase cases[] = {
        // Parser: Statement incomplete
        {"#1+", Parser::kIncomplete},
        {"-", Parser::kIncomplete},
        {"sin(1", Parser::kIncomplete},
        {"min(1;", Parser::kIncomplete},
        {"(", Parser::kIncomplete},
        {"pi(", Parser::kIncomplete},
        // expected operator
        {"1 2", Parser::kExpectedOperator},
        {"#1 #2", Parser::kExpectedOperator},
        {"(1)2", Parser::kExpectedOperator},
        {"1+2 sin(3)", Parser::kExpectedOperator},
        {"1'x'", Parser::kExpectedOperator},
        // missing or wrong operator
        {"(1)(2)", Parser::kWrongOperator},
        {"#1=2", Parser::kWrongOperator},
        {"(1),2", Parser::kWrongOperator},
        {"1 (2)", Parser::kWrongOperator},
        // expected operand
        {"'abc'", Parser::kExpectedOperand},
        {"#1+'x'", Parser::kExpectedOperand},
        {"2*-3", Parser::kExpectedOperand},
        {"--1", Parser::kExpectedOperand},
        {"+1", Parser::kExpectedOperand},
        {")", Parser::kExpectedOperand},
        {"()", Parser::kExpectedOperand},
        {"1+*2", Parser::kExpectedOperand},
        {"min(;1)", Parser::kExpectedOperand},
        // closing bracket
        {"(#1+2", Parser::kClosingBracket},
        {"((#1)", Parser::kClosingBracket},
        {"(1;2)", Parser::kClosingBracket},
        // expected (
        {"pi", Parser::kExpectedParen},
        {"sin 1", Parser::kExpectedParen},
        {"1+count", Parser::kExpectedParen},
        // wrong number of arguments
        {"sqrt(1;2)", Parser::kArgumentCount},
        {"if(#1)", Parser::kArgumentCount},
        {"if(#1;2;3;4)", Parser::kArgumentCount},
        {"min()", Parser::kArgumentCount},
        {"max()", Parser::kArgumentCount},
        {"null()", Parser::kArgumentCount},
        {"round()", Parser::kArgumentCount},
        {"round(1;2;3)", Parser::kArgumentCount},
        {"pi(1)", Parser::kArgumentCount},
        {"time(1)", Parser::kArgumentCount},
        {"nroot(8)", Parser::kArgumentCount},
        {"bitnot(1)", Parser::kArgumentCount},
        {"last()", Parser::kArgumentCount},
        {"count(1)", Parser::kArgumentCount},
        {"floatavg(1)", Parser::kArgumentCount},
        {"sheet()", Parser::kArgumentCount},
    };
    for (const ErrorCase& c : cases)
        EXPECT_EQ(CompileError(c.source), c.error) << c.source;
}

// The smallest and largest counts that pass, to set against the error table.
TEST_F(ParserTest, ArgumentCountsThatPass) {
    for (const char* source :
         {"if(#1;2)", "if(#1;2;3)", "min(1)", "max(1;2;3;4;5;6;7;8)", "null(1)", "null(1;2;3)",
          "round(1)", "round(1;2)", "pi()", "eule()", "ans()", "nroot(3;27)", "bitnot(5;8)",
          "count()", "floatavg(#1;4)", "sheet(1)", "datetime()"}) {
        EXPECT_EQ(CompileError(source), "") << source;
    }
}

// Parsing stops at the first error: that text is the one returned and traced, and the "## End
// Parsing" line is never written.
TEST_F(ParserTest, FirstErrorIsKeptAndTraced) {
    engine_.SetTraceSink(&trace_);
    EXPECT_EQ(CompileError("(1;2)"), Parser::kClosingBracket);
    engine_.SetTraceSink(nullptr);
    EXPECT_TRUE(trace_.Contains("## Parsing"));
    EXPECT_TRUE(trace_.Contains(std::string(Parser::kClosingBracket)));
    EXPECT_FALSE(trace_.Contains("## End Parsing"));
}

}  // namespace
}  // namespace gaugix::test
