#include "frm_main/show_queue.h"

#include <QApplication>
#include <utility>

namespace shashki::ui {

ShowQueue::ShowQueue(std::function<void()> finished) : finished_(std::move(finished)) {
    // The display's pace; the paced presenter keeps each frame to its slot.
    timer_.setInterval(std::chrono::milliseconds(16));
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
}

void ShowQueue::addFrame(std::function<void()> frame) {
    playback_.addFrame(std::move(frame));
    start();
}

void ShowQueue::addFrames(view::Frames frames) {
    for (auto& frame : frames) playback_.addFrame(std::move(frame));
    start();
}

void ShowQueue::whenShown(std::function<void()> action) {
    if (playback_.idle()) return action();
    playback_.addAction(std::move(action));
}

void ShowQueue::holdingStill(const std::function<void()>& modal) {
    const bool ticking = timer_.isActive();
    timer_.stop();
    modal();
    if (ticking) timer_.start();
}

void ShowQueue::start() {
    if (!playback_.idle() && !timer_.isActive()) timer_.start();
}

void ShowQueue::clear() {
    timer_.stop();
    playback_.clear();
}

void ShowQueue::tick() {
    playback_.advance();
    if (!playback_.idle()) return;
    timer_.stop();
    finished_();
}

AnswerInbox::AnswerInbox(std::function<void(const std::function<void()>&)> run)
    : run_(std::move(run)) {
    retry_.setInterval(std::chrono::milliseconds(20));
    QObject::connect(&retry_, &QTimer::timeout, [this] { deliverWaiting(); });
}

void AnswerInbox::deliver(std::function<void()> answer) {
    if (QApplication::activeModalWidget() || !waiting_.empty()) {
        waiting_.push_back(std::move(answer));
        if (!retry_.isActive()) retry_.start();
        return;
    }
    run_(answer);
}

void AnswerInbox::deliverWaiting() {
    while (!waiting_.empty() && !QApplication::activeModalWidget()) {
        std::function<void()> answer = std::move(waiting_.front());
        waiting_.pop_front();
        run_(answer);
    }
    if (waiting_.empty()) retry_.stop();
}

}  // namespace shashki::ui
