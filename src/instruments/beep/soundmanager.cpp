/*
 * Keeps one program-wide SoundManager behind a file-scope pointer. StartSound and StopSound keep a
 * stack whose top source is the one heard, and each change of the top is passed to the single
 * ToneOutput. Output makes that output lazily at the first use, through the factory or else the
 * platform beep.
 */
#include "instruments/beep/soundmanager.h"

#include <QCoreApplication>
#include <QMessageBox>

#include <algorithm>

namespace gaugix {

namespace {

// It stays null until Instance is first called; Existing hands it back without creating it.
SoundManager* instance = nullptr;

void DropInstance() {
    delete instance;
    instance = nullptr;
}

}  // namespace

SoundManager::SoundManager(OutputFactory makeOutput, ErrorReport report)
    : makeOutput_(std::move(makeOutput)), report_(std::move(report)) {
    // The reserve lets push_back fill up to kMaxStack without reallocating.
    stack_.reserve(kMaxStack);
}

SoundManager& SoundManager::Instance() {
    if (instance == nullptr) {
        instance = new SoundManager();
        // Gone before the application object, while the audio system still stands.
        qAddPostRoutine(&DropInstance);
    }
    return *instance;
}

SoundManager* SoundManager::Existing() {
    return instance;
}

void SoundManager::StartSound(ToneSource& source) {
    if (Holds(source)) {
        report_(QStringLiteral("Internal Error: TSoundManager.StartSound: Called twice."));
        return;
    }
    // The tone starts before the push. When the stack is full, the old top is overwritten and
    // leaves the stack without being stopped.
    Output().Start(source.Frequency());
    if (static_cast<int>(stack_.size()) < kMaxStack) {
        stack_.push_back(&source);
    } else {
        stack_.back() = &source;
    }
}

void SoundManager::StopSound(ToneSource& source) {
    if (stack_.empty()) return;
    if (stack_.back() != &source) {
        // A source below the top is removed without touching the tone; erase drops every entry
        // equal to it.
        std::erase(stack_, &source);
        return;
    }
    stack_.pop_back();
    if (stack_.empty()) {
        Output().Stop();
    } else {
        Output().Start(stack_.back()->Frequency());
    }
}

void SoundManager::FrequencyChanged(const ToneSource& source) {
    if (!stack_.empty() && stack_.back() == &source) Output().Start(source.Frequency());
}

bool SoundManager::Holds(const ToneSource& source) const {
    return std::find(stack_.begin(), stack_.end(), &source) != stack_.end();
}

std::unique_ptr<ToneOutput> SoundManager::ReplaceOutput(std::unique_ptr<ToneOutput> output) {
    // The old output is silenced before the swap, and the new one plays the top source's pitch.
    // What is returned is the previous output, which is null before the first start.
    if (output_ && !stack_.empty()) output_->Stop();
    std::swap(output_, output);
    if (output_ && !stack_.empty()) output_->Start(stack_.back()->Frequency());
    return output;
}

SoundManager::ErrorReport SoundManager::ReplaceErrorReport(ErrorReport report) {
    std::swap(report_, report);
    return report;
}

void SoundManager::ShowErrorBox(const QString& message) {
    QMessageBox::critical(nullptr, QCoreApplication::applicationName(), message);
}

ToneOutput& SoundManager::Output() {
    // When there is no factory, or it yields nothing, the platform beep output is used, and after
    // that the factory is not called again.
    if (!output_ && makeOutput_) output_ = makeOutput_();
    if (!output_) output_ = std::make_unique<BeepToneOutput>();
    return *output_;
}

}  // namespace gaugix
