// The asynchronous answers of the Firebase stand-ins: a task ends on a worker
// thread and its continuations run on the main thread, at the start of a frame.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "sdk/core/MainThread.h"

namespace strikeline::sdk::firebase {

enum class TaskStatus { Running, Completed, Faulted, Canceled };

// One inner failure of a failed task.
struct TaskError {
  std::string message;
  bool firebaseException = false;  // the SDK's own exception type, with an error name
  std::string errorName;
};

template <class T = std::monostate>
class Task {
 public:
  struct Inner {
    TaskStatus status = TaskStatus::Running;
    T result{};
    std::vector<TaskError> errors;
    bool delivered = false;
    std::vector<std::function<void(const Task&)>> continuations;
  };

  Task() : inner_(std::make_shared<Inner>()) {}

  // Runs `work` on a worker thread; it fills in status, result and errors.
  // With `atFrame` > 0 the task ends exactly that many frames later.
  static Task Start(std::function<void(Inner&)> work, int atFrame = 0) {
    Task task;
    std::shared_ptr<Inner> inner = task.inner_;
    MainThread::Get().Run([inner, work = std::move(work)] { work(*inner); }, [inner] { Deliver(inner); }, atFrame);
    return task;
  }
  // A task that has ended already; its continuations still run on a later frame.
  static Task Done(TaskStatus status, T result = {}, std::vector<TaskError> errors = {}) {
    Task task;
    task.inner_->status = status;
    task.inner_->result = std::move(result);
    task.inner_->errors = std::move(errors);
    std::shared_ptr<Inner> inner = task.inner_;
    MainThread::Get().Later(1, [inner] { Deliver(inner); });
    return task;
  }

  bool IsCompleted() const { return inner_->delivered; }
  bool IsCompletedSuccessfully() const { return inner_->delivered && inner_->status == TaskStatus::Completed; }
  bool IsFaulted() const { return inner_->delivered && inner_->status == TaskStatus::Faulted; }
  bool IsCanceled() const { return inner_->delivered && inner_->status == TaskStatus::Canceled; }
  const T& Result() const { return inner_->result; }
  const std::vector<TaskError>& Errors() const { return inner_->errors; }

  void ContinueWithOnMainThread(std::function<void(const Task&)> continuation) {
    if (!inner_->delivered) {
      inner_->continuations.push_back(std::move(continuation));
      return;
    }
    MainThread::Get().Later(1, [task = *this, continuation = std::move(continuation)] { continuation(task); });
  }

 private:
  static void Deliver(const std::shared_ptr<Inner>& inner) {
    inner->delivered = true;
    Task task;
    task.inner_ = inner;
    std::vector<std::function<void(const Task&)>> run = std::move(inner->continuations);
    inner->continuations.clear();
    for (auto& c : run) c(task);
  }
  std::shared_ptr<Inner> inner_;
};

using VoidTask = Task<>;

}  // namespace strikeline::sdk::firebase
