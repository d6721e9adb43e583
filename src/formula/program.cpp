#include "formula/program.h"

#include <algorithm>

#include "comm/channelfilter.h"
#include "comm/channelrecord.h"
#include "formula/builtins.h"
#include "formula/dynafunction.h"
#include "formula/memfunctions.h"
#include "formula/operations.h"

namespace gaugix {

namespace {

// The variants of each binary operator follow its S variant in this order.
enum BinaryVariant { kS, kK, kC, kRK, kRC, kKC, kCK, kCC };
// The variants of if, min and max follow their S variant in this order.
enum LastVariant { kLastS, kLastK, kLastC, kLastKK, kLastKC, kLastCK, kLastCC };

Op BinaryBase(OperatorId id) {
    switch (id) {
#define GAUGIX_X(name)     \
    case OperatorId::name: \
        return Op::name##S;
        GAUGIX_FORMULA_BINARY_OPS(GAUGIX_FORMULA_APPLY, GAUGIX_X)
#undef GAUGIX_X
        default:
            return Op::End;
    }
}

constexpr Op Variant(Op base, int offset) {
    return static_cast<Op>(static_cast<int>(base) + offset);
}
static_assert(Variant(Op::SubS, kRC) == Op::SubRC && Variant(Op::BitXorS, kCC) == Op::BitXorCC);
static_assert(Variant(Op::LoadK, 1) == Op::LoadC && Variant(Op::PushK, 1) == Op::PushC);
static_assert(Variant(Op::IfS, kLastCC) == Op::IfCC && Variant(Op::MaxS, kLastKC) == Op::MaxKC);

bool IsBinaryArithmetic(OperatorId id) {
    return BinaryBase(id) != Op::End;
}

Op UnaryOp(BuiltinId id) {
    switch (id) {
#define GAUGIX_X(name)    \
    case BuiltinId::name: \
        return Op::name;
        GAUGIX_FORMULA_UNARY_OPS(GAUGIX_X)
#undef GAUGIX_X
        default:
            return Op::End;
    }
}

}  // namespace

// Turns a postfix list into an expression tree (folding constant parts on the way) and the
// tree into flat code, choosing for each operation the variant that takes a constant or channel
// operand directly.
class ProgramBuilder {
  public:
    ProgramBuilder(Program& program, const ChannelRecord* channels)
        : program_(program), channels_(channels) {}

    bool Build(const std::vector<const Token*>& postfix) {
        std::vector<int> stack;
        for (const Token* token : postfix) {
            if (!Add(*token, stack)) return false;
        }
        if (stack.size() != 1) return false;
        Gen(static_cast<std::size_t>(stack.back()), 0);
        Emit(Op::End);
        return true;
    }

  private:
    struct Node {
        enum Kind { Const, Channel, Binary, Call } kind = Const;
        double k = 0.0;
        int channel = 0;
        OperatorId op = OperatorId::Add;
        const FunctionDef* function = nullptr;
        std::size_t first = 0;  // children: args_[first .. first + count)
        int count = 0;
    };

    bool Add(const Token& token, std::vector<int>& stack) {
        Node node;
        switch (token.kind) {
            case TokenKind::Integer:
                node.k = token.integer;
                break;
            case TokenKind::Real:
                node.k = token.real;
                break;
            case TokenKind::Channel:
                if (token.integer < 0 || token.integer >= kChannelCount) return false;
                node.kind = Node::Channel;
                node.channel = token.integer;
                break;
            case TokenKind::Operator:
                if (!IsBinaryArithmetic(token.op)) return false;
                node.kind = Node::Binary;
                node.op = token.op;
                node.count = 2;
                break;
            case TokenKind::Function:
                node.kind = Node::Call;
                node.function = token.function;
                node.count = token.argCount;
                if (node.count < 0) return false;
                break;
            case TokenKind::String:
                return false;
        }
        if (stack.size() < static_cast<std::size_t>(node.count)) return false;
        node.first = args_.size();
        args_.insert(args_.end(), stack.end() - node.count, stack.end());
        stack.resize(stack.size() - static_cast<std::size_t>(node.count));
        Fold(node);
        nodes_.push_back(node);
        stack.push_back(static_cast<int>(nodes_.size() - 1));
        return true;
    }

    const Node& Child(const Node& node, int i) const {
        return nodes_[static_cast<std::size_t>(args_[node.first + static_cast<std::size_t>(i)])];
    }

    // Replaces an operation on constants by its value, when the value depends on nothing else.
    void Fold(Node& node) {
        if (node.kind != Node::Binary && node.kind != Node::Call) return;
        if (node.kind == Node::Call &&
            (node.function->Class() != FunctionClass::Builtin ||
             !IsPureBuiltin(static_cast<BuiltinId>(node.function->Code()))))
            return;
        std::vector<double> args(static_cast<std::size_t>(node.count));
        for (int i = 0; i < node.count; ++i) {
            const Node& child = Child(node, i);
            if (child.kind != Node::Const) return;
            args[static_cast<std::size_t>(i)] = child.k;
        }
        node.k = node.kind == Node::Binary
                     ? ops::ApplyOperator(node.op, args[0], args[1])
                     : EvaluatePure(static_cast<BuiltinId>(node.function->Code()), args.data(),
                                    node.count);
        node.kind = Node::Const;
        node.count = 0;
    }

    static bool IsLeaf(const Node& node) {
        return node.kind == Node::Const || node.kind == Node::Channel;
    }

    Instruction& Emit(Op op) {
        program_.code_.push_back(Instruction{});
        Instruction& instr = program_.code_.back();
        instr.op = op;
        return instr;
    }

    Operand LeafOperand(const Node& node) const {
        Operand operand{.k = node.k};
        if (node.kind == Node::Channel)
            operand.channel = &channels_[static_cast<std::size_t>(node.channel)].Value;
        return operand;
    }

    // The variant for one leaf operand: `constant` if it is a constant, the next one if it is a
    // channel.
    Instruction& EmitLeaf(Op base, int constant, const Node& leaf) {
        Instruction& instr =
            Emit(Variant(base, leaf.kind == Node::Const ? constant : constant + 1));
        instr.a = LeafOperand(leaf);
        return instr;
    }

    // The variant for two leaf operands (a, b): KK, KC, CK or CC from `kk` on, in that order.
    Instruction& EmitLeaves(Op base, int kk, const Node& a, const Node& b) {
        const int offset = (a.kind == Node::Channel ? 2 : 0) + (b.kind == Node::Channel ? 1 : 0);
        Instruction& instr = Emit(Variant(base, kk + offset));
        instr.a = LeafOperand(a);
        instr.b = LeafOperand(b);
        return instr;
    }

    void Gen(std::size_t index, int depth) {
        const Node& node = nodes_[index];
        program_.maxDepth_ = std::max(program_.maxDepth_, depth + 1);
        switch (node.kind) {
            case Node::Const:
            case Node::Channel:
                EmitLeaf(depth == 0 ? Op::LoadK : Op::PushK, 0, node);
                return;
            case Node::Binary:
                return GenBinary(node, depth);
            case Node::Call:
                return GenCall(node, depth);
        }
    }

    // Argument i of `node`, generated as the i-th value above `depth`.
    void GenArg(const Node& node, int i, int depth) {
        Gen(static_cast<std::size_t>(args_[node.first + static_cast<std::size_t>(i)]), depth + i);
    }
    void GenArgs(const Node& node, int depth) {
        for (int i = 0; i < node.count; ++i)
            GenArg(node, i, depth);
    }

    void GenBinary(const Node& node, int depth) {
        const Node& left = Child(node, 0);
        const Node& right = Child(node, 1);
        const Op base = BinaryBase(node.op);
        // A constant integer exponent: squaring, or repeated squaring with the exponent ready.
        if (node.op == OperatorId::Pow && right.kind == Node::Const && right.k != 0.0 &&
            ops::IsIntExponent(right.k)) {
            const bool square = right.k == 2.0;
            if (left.kind == Node::Channel) {
                program_.maxDepth_ = std::max(program_.maxDepth_, depth + 1);
                Instruction& instr = Emit(square ? Op::SqrC : Op::PowIC);
                instr.a = LeafOperand(left);
                instr.count = static_cast<std::int32_t>(right.k);
            } else {
                GenArg(node, 0, depth);
                Emit(square ? Op::Sqr : Op::PowI).count = static_cast<std::int32_t>(right.k);
            }
            return;
        }
        if (IsLeaf(left) && IsLeaf(right)) {
            // Two constants were folded, so at least one is a channel: KC, CK or CC (laid out as
            // if a KK variant stood before them).
            EmitLeaves(base, kKC - 1, left, right);
            return;
        }
        if (IsLeaf(right)) {
            GenArg(node, 0, depth);
            EmitLeaf(base, kK, right);
            return;
        }
        if (IsLeaf(left)) {
            // The leaf is read after the other side instead of before it; reading a constant or
            // a channel has no effect that the other side could observe.
            GenArg(node, 1, depth);
            EmitLeaf(base, kRK, left);
            return;
        }
        GenArg(node, 0, depth);
        GenArg(node, 1, depth);
        Emit(base);
    }

    // if, min and max: the leading arguments, then the variant that takes the last one or two
    // from leaves when it can (the two-leaf forms need a leading argument on the stack).
    void GenLastOperands(const Node& node, int depth, Op base, int count) {
        const Node& last = Child(node, count - 1);
        if (count >= 3 && IsLeaf(Child(node, count - 2)) && IsLeaf(last)) {
            for (int i = 0; i + 2 < count; ++i)
                GenArg(node, i, depth);
            EmitLeaves(base, kLastKK, Child(node, count - 2), last).count = count;
            return;
        }
        for (int i = 0; i + 1 < count; ++i)
            GenArg(node, i, depth);
        if (IsLeaf(last)) {
            EmitLeaf(base, kLastK, last).count = count;
        } else {
            GenArg(node, count - 1, depth);
            Emit(base).count = count;
        }
    }

    void GenCall(const Node& node, int depth) {
        const FunctionDef& def = *node.function;
        if (def.Class() == FunctionClass::Dynamic) {
            GenArgs(node, depth);
            Emit(Op::Dyna).a.dyna = static_cast<const DynaFunction*>(&def);
            return;
        }
        if (def.Class() == FunctionClass::Memory) return GenMemCall(node, depth);
        const auto id = static_cast<BuiltinId>(def.Code());
        switch (id) {
            case BuiltinId::Min:
            case BuiltinId::Max:
                if (node.count == 1) return GenArg(node, 0, depth);
                return GenLastOperands(node, depth, id == BuiltinId::Min ? Op::MinS : Op::MaxS,
                                       node.count);
            case BuiltinId::If:
                if (node.count == 2) {
                    // if(c; x) is if(c; x; 0)
                    GenArg(node, 0, depth);
                    const Node& x = Child(node, 1);
                    if (IsLeaf(x)) {
                        EmitLeaves(Op::IfS, kLastKK, x, zero_);
                    } else {
                        GenArg(node, 1, depth);
                        EmitLeaf(Op::IfS, kLastK, zero_);
                    }
                    return;
                }
                return GenLastOperands(node, depth, Op::IfS, 3);
            case BuiltinId::Round:
                if (node.count == 1) {
                    GenArgs(node, depth);
                    Emit(Op::Round);
                    return;
                }
                if (Child(node, 1).kind == Node::Const) {
                    GenArg(node, 0, depth);
                    Emit(Op::RoundM).a.k = ops::RoundScale(Child(node, 1).k);
                    return;
                }
                break;
            case BuiltinId::Null:
                GenArgs(node, depth);
                Emit(Op::Null).count = node.count;
                return;
            case BuiltinId::Sheet:
                GenArgs(node, depth);
                Emit(Op::Sheet);
                return;
            case BuiltinId::Ans:
                if (depth > 0) Emit(Op::Spill);
                Emit(Op::Ans);
                return;
            case BuiltinId::DateTime:
            case BuiltinId::Date:
            case BuiltinId::Time:
                if (depth > 0) Emit(Op::Spill);
                Emit(Op::Clock).builtin = static_cast<std::uint8_t>(id);
                return;
            default:
                if (const Op unary = UnaryOp(id); unary != Op::End) {
                    GenArgs(node, depth);
                    Emit(unary);
                    return;
                }
                break;
        }
        // The rest (nroot, bitnot, round with computed decimals) through the generic call.
        GenArgs(node, depth);
        Instruction& call = Emit(Op::CallN);
        call.builtin = static_cast<std::uint8_t>(id);
        call.count = node.count;
    }

    void GenMemCall(const Node& node, int depth) {
        auto* mem = const_cast<MemFunction*>(static_cast<const MemFunction*>(node.function));
        Op op = Op::MemLast;
        switch (mem->Kind()) {
            case MemKind::Last:
            case MemKind::Z:
                op = Op::MemLast;
                break;
            case MemKind::SeqMin:
                op = Op::MemSeqMin;
                break;
            case MemKind::SeqMax:
                op = Op::MemSeqMax;
                break;
            case MemKind::Count:
                op = Op::MemCount;
                if (depth > 0) Emit(Op::Spill);
                break;
            case MemKind::FloatAvg:
                op = Op::MemFloatAvg;
                break;
        }
        GenArgs(node, depth);
        Emit(op).a.mem = mem;
    }

    const Node zero_{};  // the constant 0, the missing else branch of if(c; x)
    Program& program_;
    const ChannelRecord* channels_;
    std::vector<Node> nodes_;
    std::vector<int> args_;
};

namespace {

// The most values the token walk holds at once for this list. The program holds no more than
// that (folding only saves places), so when this fits, the program fits, and both ways run
// without ever reaching the stack's limits; they therefore give the same results.
int TokenWalkDepth(const std::vector<const Token*>& postfix) {
    int depth = 0;
    int most = 0;
    for (const Token* token : postfix) {
        if (token->kind == TokenKind::Operator) {
            depth -= 1;
        } else if (token->kind == TokenKind::Function) {
            depth += 1 - token->argCount;
        } else {
            depth += 1;
        }
        most = std::max(most, depth);
    }
    return most;
}

}  // namespace

void Program::Build(const std::vector<const Token*>& postfix, const ChannelRecord* channels,
                    std::uint64_t memGeneration, int stackSize) {
    Clear();
    memGeneration_ = memGeneration;
    // Known even when the program is not built: the interpreter checks the generation before
    // it walks the tokens, too.
    usesMem_ = std::any_of(postfix.begin(), postfix.end(), [](const Token* token) {
        return token->kind == TokenKind::Function &&
               token->function->Class() == FunctionClass::Memory;
    });
    runnable_ = TokenWalkDepth(postfix) <= stackSize &&
                ProgramBuilder(*this, channels).Build(postfix) && maxDepth_ <= stackSize;
    if (!runnable_) code_.clear();
    leaf_ = runnable_ && std::none_of(code_.begin(), code_.end(),
                                      [](const Instruction& instr) { return CallsOut(instr.op); });
}

void Program::Clear() {
    code_.clear();
    maxDepth_ = 0;
    runnable_ = false;
    leaf_ = false;
    usesMem_ = false;
    memGeneration_ = 0;
}

}  // namespace gaugix
