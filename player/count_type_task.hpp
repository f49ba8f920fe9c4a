#pragma once
// Kills counted for one kill task, one counter per monster name the task lists, in its order.
#include <vector>

class BinaryFileReader;
class BinaryFileWriter;

class CountTypeTask {
 public:
  CountTypeTask() = default;
  // Zeroed counters, as many as the task asks monsters for.
  explicit CountTypeTask(int taskIdx);

  // Every counter has reached the count the task asks for.
  bool isTaskCompleted() const;
  // Adds to counter idx; nothing for idx -1 or past the end.
  void addValue(int idx, int num);
  // Counter idx; 0 for idx -1 or past the end.
  int getValue(int idx) const;
  // Task id, counter count, each counter: all int32.
  void saveToFile(BinaryFileWriter& writer) const;
  void LoadFromFile(BinaryFileReader& reader);

  int m_taskIdx = 0;
  std::vector<int> m_curCount;

  bool operator==(const CountTypeTask&) const = default;
};
