#pragma once
// The task editor's form as texts, checked whole before anything is stored: a refused form
// stays as it was typed, and a stored task never holds lists of unequal length (the task
// screens read them side by side) or a kind with another kind's target data.
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "framework/common/task_data.hpp"
#include "story/authoring/authoring_texts.hpp"

struct TaskFormTexts {
  std::string name, nameZh, describ, describZh, target, targetZh;
  int kindOption = 0;  // option i is kind i - 1
  std::string tipForUIMap, tipPosInMap, mapName, finishedCinema;
  bool main = true;
  std::string rewards, rewardNums;
  int nextTask = -1;  // the chosen next task's id
  std::string killMonsters, killNums, collectIds, collectNums, power;
};

struct TaskFormValues {
  TaskFormTexts texts;
  vorn::taskTarget_Type kind = vorn::taskTarget_Type_none;
  int finishedCinema = -1;
  std::vector<int> rewards, rewardNums;
  std::vector<std::string> killMonsters;
  std::vector<int> killNums, collectIds, collectNums;
  int power = 0;
};

struct FormRefusal {
  AuthoringText text;
  std::string detail;
};

std::variant<TaskFormValues, FormRefusal> checkTaskForm(const TaskFormTexts& form);
// Everything but the id, the parent and the child list, into the task.
void storeTaskForm(vorn::Common::TaskData& task, const TaskFormValues& values);
// The form filled from a task (texts in the task's language; the Chinese ones are the caller's).
TaskFormTexts formOf(const vorn::Common::TaskData& task);
