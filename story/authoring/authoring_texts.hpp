#pragma once
// What the authoring screens tell the author: each refusal and report in English with the
// Chinese beside it. The Chinese texts are the ones the editors have always logged, so a log
// read for them still finds them.
struct AuthoringText {
  const char* english;
  const char* chinese;
};

namespace authoring_text {

// The cinema editor's detail panel, in the order its save checks them.
inline constexpr AuthoringText kNoSuchCinema{"No cinema has this id; make a new one.", "此id不存在，新建一个剧情"};
inline constexpr AuthoringText kStartFrame{"Enter the start frame.", "请输入初始剧情段id"};
inline constexpr AuthoringText kPeople{"Enter the number of speakers.", "请输入对话人数"};
inline constexpr AuthoringText kCompletedTask{"Enter the task the cinema completes.", "请输入完成的任务idx"};
inline constexpr AuthoringText kReceivedTask{"Enter the task the cinema hands out.", "请输入领取的的任务idx"};
inline constexpr AuthoringText kGood{"Enter the frame's good reputation change.", "请输入对话段的声望增减"};
inline constexpr AuthoringText kBad{"Enter the frame's bad reputation change.", "请输入对话段的恶声望增减"};
inline constexpr AuthoringText kItem{"Enter the frame's item id.", "请输入对话段影响的物品的idx"};
inline constexpr AuthoringText kItemCount{"Enter the frame's item count.", "请输入对话段影响的物品的数量"};
inline constexpr AuthoringText kPortrait{"Enter the speaker's portrait.", "请输入说话人的头像"};
inline constexpr AuthoringText kSpeaker{"Enter the speaker's name.", "请输入说话人的名字"};
inline constexpr AuthoringText kWords{"Enter the words of every line.", "请输入对话内容"};
inline constexpr AuthoringText kGoto{"Enter the frame every line leads to.", "请输入跳转frame"};
inline constexpr AuthoringText kBadGoto{"A line leads to a frame the cinema does not have.", "跳转到了错误的frame"};
inline constexpr AuthoringText kGoodNeed{"Enter the good reputation every option needs.", "请输入跳转需要善声望"};
inline constexpr AuthoringText kBadNeed{"Enter the bad reputation every option needs.", "请输入跳转需要恶声望"};
inline constexpr AuthoringText kNotWhole{"is not a whole number.", "不是整数"};
inline constexpr AuthoringText kOneFrame{"A cinema needs at least one frame.", "至少要有一个剧情帧"};
inline constexpr AuthoringText kOneTalk{"A frame needs at least one talk.", "至少要有一段文字"};
inline constexpr AuthoringText kOneLine{"A talk needs at least one line.", "至少要有一句话"};
inline constexpr AuthoringText kFrameRows{"A cinema needs at least one frame.", "CinemaFrames数量不能为0"};
inline constexpr AuthoringText kFrameTargeted{"Talks lead to this frame; lead them elsewhere first:", "有对话跳转到这一帧"};

// Both editors.
inline constexpr AuthoringText kExported{"Exported.", "导出成功!"};
inline constexpr AuthoringText kNotExported{"Nothing was exported:", "导出失败"};
inline constexpr AuthoringText kNotWritten{"The export could not be written; the files are as they were.", "写入失败"};

// The cinema editor's list.
inline constexpr AuthoringText kIdsMoved{"Ids moved (follow them up where they are named):", "剧情id已改变"};
inline constexpr AuthoringText kTableNotWhole{"The table did not load whole; it will not be exported.", "表格未完整读取"};

// The task editor.
inline constexpr AuthoringText kRewardNum{"Enter a count for every reward.", "rewardnum is null"};
inline constexpr AuthoringText kUnequal{"These lists differ in length:", "数量不一致"};

}  // namespace authoring_text
