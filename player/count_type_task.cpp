/*
 * Counts progress toward a kill task and carries it through the save. Counters match the task's
 * m_killNum by position, so reordering that list would shift saved progress to other monsters.
 */
#include "player/count_type_task.hpp"

#include "framework/services/binary_file_reader.hpp"
#include "framework/services/binary_file_writer.hpp"
#include "player/save_reading.hpp"
#include "player/task_lookup.hpp"

CountTypeTask::CountTypeTask(int taskIdx) : m_taskIdx(taskIdx) {
  if (const auto* kill = task_lookup::killData(taskIdx)) m_curCount.assign(kill->m_killNum.size(), 0);
}

bool CountTypeTask::isTaskCompleted() const {
  const auto* kill = task_lookup::killData(m_taskIdx);
  for (size_t i = 0; i < m_curCount.size(); ++i) {
    // The counter count comes from the save and may exceed the task's list; extra counters need 0.
    // With 3 and 2 needed, counts of 3 and 1 fail at the second.
    const int needed = kill && i < kill->m_killNum.size() ? kill->m_killNum[i] : 0;
    if (m_curCount[i] < needed) return false;
  }
  return true;
}

void CountTypeTask::addValue(int idx, int num) {
  if (idx < 0 || static_cast<size_t>(idx) >= m_curCount.size()) return;
  m_curCount[static_cast<size_t>(idx)] += num;
}

int CountTypeTask::getValue(int idx) const {
  if (idx < 0 || static_cast<size_t>(idx) >= m_curCount.size()) return 0;
  return m_curCount[static_cast<size_t>(idx)];
}

void CountTypeTask::saveToFile(BinaryFileWriter& writer) const {
  writer.writeInt32(m_taskIdx);
  writer.writeInt32(static_cast<int32_t>(m_curCount.size()));
  for (int v : m_curCount) writer.writeInt32(v);
}

// Replaces the old counters, reading fields in the order saveToFile writes them.
void CountTypeTask::LoadFromFile(BinaryFileReader& reader) {
  m_taskIdx = reader.readInt32();
  const int32_t n = save_reading::readCount(reader, 4);
  m_curCount.clear();
  m_curCount.reserve(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) m_curCount.push_back(reader.readInt32());
}
