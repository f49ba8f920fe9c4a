#!/usr/bin/env python3
"""Writes the task screen: its layout "Prefabs/view/taskView" (the task lists on the left, the
detail panel on the right), the cell templates of a side task and of a completed task
("Prefabs/view/task/normalCell", "Prefabs/view/task/completeCell") and the screen's pictures
under ui/task/ (the list cells, the list titles, the fold arrow, the selection frame, the track
flag in its two states, the tick of a done task and the fade at the list's foot).

The layout follows the story screens' helpers (scripts/make-story-views.py); the screen is
960 x 540, positions are UI units from each node's anchor. Titles and labels are texts of the
message table, in English and Chinese. Run from the repository root (needs rsvg-convert, Debian
package librsvg2-bin):

    python3 scripts/make-task-view.py"""
import importlib
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artkit import Svg, palette  # noqa: E402
from artkit.svg import poly, rect as box  # noqa: E402

# The story screens' layout helpers and picture writer.
views = importlib.import_module("make-story-views")
story_ui = importlib.import_module("make-story-ui")
rect, image, text, node = views.rect, views.image, views.text, views.node
CREAM, GOLD, INK, CLEAR = views.CREAM, views.GOLD, views.INK, views.CLEAR
BARK = "#7A5536FF"
PICTURES = os.path.join("assets", "Resources", "ui", "task")

# The lists: cells of one size, 12 apart (the view counts each cell's height + 12 when it folds).
LIST_WIDTH = 330
CELL = (300, 46)
TITLE_HEIGHT = 40
CELL_GAP = 12
MAIN_BLOCK = 36 + CELL[1] + 6
CONTENT_PAD = 8
CONTENT_SPACING = 10
# The content's height with both lists folded: the view grows and shrinks it from here.
CONTENT_HEIGHT = 2 * CONTENT_PAD + MAIN_BLOCK + 2 * TITLE_HEIGHT + 2 * CONTENT_SPACING
ITEM_CELL = 76
REWARD_CELL = 64
SLOT_GAP = 8
UPPER_CENTRE = 1  # a layout group's child alignment, by its number


# ---- pictures ----

def strip(fill):
    """A list row: a rounded strip lit from the top left, nine-sliced."""
    s = Svg(64, 40)
    s.lit(box(2, 2, 60, 36, 9), fill, offset=(0, 2))
    return s


def select_frame():
    """The selection mark: a gold frame around the selected row, open in the middle."""
    s = Svg(64, 40)
    s.line([(4, 4), (60, 4), (60, 36), (4, 36), (4, 4)], palette.GOLD, 3.5)
    s.line([(7, 7), (57, 7), (57, 33), (7, 33), (7, 7)], palette.tint(palette.GOLD, 0.5), 1.2, opacity=0.7)
    return s


def arrow():
    """The fold arrow, drawn pointing left: turned +90 degrees (a folded list) it points down,
    turned -90 degrees (an unfolded list) it points up."""
    s = Svg(32, 32)
    s.lit(poly([(8, 16), (23, 6), (23, 26)]), palette.GOLD, offset=(1, 1))
    return s


def flag(tracked):
    """The track flag: an outline on a pole to press, or a filled gold pennant for the task the
    HUD follows."""
    s = Svg(40, 40)
    s.stroke([(11, 35), (11, 5)], palette.BARK_DARK if tracked else palette.STONE, 3.5, rim=None)
    pennant = poly([(13, 6), (33, 12), (13, 20)])
    if tracked:
        s.lit(pennant, palette.GOLD, offset=(1, 1))
    else:
        s.line([(13, 6), (33, 12), (13, 20), (13, 6)], palette.FOAM, 2.5)
    return s


def tick():
    """The tick of a completed task."""
    s = Svg(32, 32)
    s.stroke([(6, 17), (13, 24), (26, 8)], palette.GREEN, 5, rim=palette.MOSS_DARK)
    return s


def fade():
    """The soft foot of the list: the rows sink into the panel instead of being cut."""
    s = Svg(16, 32)
    s.add('<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s" '
          'stop-opacity="0"/><stop offset="1" stop-color="%s" stop-opacity="0.95"/></linearGradient></defs>'
          % (palette.SLATE_DARK, palette.SLATE_DARK))
    s.add('<rect x="0" y="0" width="16" height="32" fill="url(#g)"/>')
    return s


def pictures():
    os.makedirs(PICTURES, exist_ok=True)
    story_ui.OUT = PICTURES
    save = story_ui.save
    row = palette.mix(palette.SLATE_DARK, palette.NIGHT, 0.35)
    save("cell", strip(row), [12, 12, 12, 12])
    save("cell_main", strip(palette.mix(palette.BARK, palette.SLATE_DARK, 0.45)), [12, 12, 12, 12])
    save("cell_done", strip(palette.mix(palette.SLATE, palette.SLATE_DARK, 0.6)), [12, 12, 12, 12])
    save("title", strip(palette.mix(palette.BARK_DARK, palette.NIGHT, 0.25)), [12, 12, 12, 12])
    save("select", select_frame(), [12, 12, 12, 12])
    save("arrow", arrow())
    save("track", flag(False))
    save("tracked", flag(True))
    save("done", tick())
    save("fade", fade(), [0, 4, 0, 4])


# ---- the cells ----

def cell_label(size=19, color=CREAM, inset_right=12):
    """The task's name: wraps onto a second line and shrinks a little before it is cut."""
    return node("Text", rect(stretch=(14, 2, inset_right, 2)),
                text("", size, color, "MiddleLeft", verticalOverflow="Truncate", bestFit=True, minSize=13,
                     maxSize=size))


def row_button(sprite):
    return [image(sprite, sliced=True, raycast=True), {"type": "Button"}]


def normal_cell():
    return node("normalCell", rect(CELL), *row_button("ui/task/cell"), children=[
        cell_label(inset_right=54),
        node("btnTrade", rect((40, 40), (-24, 0), anchor=(1, 0.5)), image("ui/task/track", raycast=True),
             {"type": "Button"}),
    ])


def complete_cell():
    return node("completeCell", rect(CELL), *row_button("ui/task/cell_done"), children=[
        cell_label(color="#D9D3C4FF", inset_right=44),
        node("done", rect((26, 26), (-22, 0), anchor=(1, 0.5)), image("ui/task/done")),
    ])


# ---- the screen ----

def folding_list(name, key):
    """A list that folds: the title (with "btn_spread" holding the arrow "Image") as child 0,
    the cells below it, 12 apart; folded at first, its arrow turned +90 degrees."""
    title = node("title", rect((CELL[0], TITLE_HEIGHT)), image("ui/task/title", sliced=True), children=[
        node("Text", rect(stretch=(14, 0, 50, 0)), keyed(key, 19, GOLD, "MiddleLeft", fontStyle="Bold")),
        # The whole title folds the list; the arrow sits at its right end.
        node("btn_spread", rect(stretch=(0, 0, 0, 0)), image(color=CLEAR, raycast=True),
             {"type": "Button", "transition": "None"}, children=[
                 {"name": "Image", "rotation": 90,
                  "components": [rect((24, 24), (-24, 0), anchor=(1, 0.5)), image("ui/task/arrow")]},
             ]),
    ])
    group = {"type": "VerticalLayoutGroup", "spacing": CELL_GAP, "childAlignment": UPPER_CENTRE,
             "childForceExpandWidth": False, "childForceExpandHeight": False}
    return node(name, rect((CELL[0], TITLE_HEIGHT)), group, children=[title])


def keyed(key, size, color, align, **extra):
    """A text of the message table, shown in the language being played."""
    return text("", size, color, align, **extra) | {"type": "CustomText", "m_msgTextKey": key, "m_previewLanguage": 0}


def label(name, key, size, pos, width, color, align="MiddleLeft"):
    return node(name, rect((width, size + 8), pos), keyed(key, size, color, align))


def main_block():
    return node("mainTask", rect((CELL[0], MAIN_BLOCK)), children=[
        label("Text", "key_mainTask", 19, (0, MAIN_BLOCK / 2 - 18), CELL[0] - 20, GOLD),
        node("ItemList", rect((CELL[0], CELL[1]), (0, -MAIN_BLOCK / 2 + CELL[1] / 2 + 2)), children=[
            node("mainCell", rect(CELL), *row_button("ui/task/cell_main"), children=[cell_label()]),
        ]),
    ])


def task_list():
    content = node("Content", rect((0, CONTENT_HEIGHT)) | {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                                          "anchoredPosition": [0, 0]},
                   {"type": "VerticalLayoutGroup", "spacing": CONTENT_SPACING, "childAlignment": UPPER_CENTRE,
                    "padding": {"top": CONTENT_PAD, "bottom": CONTENT_PAD},
                    "childForceExpandWidth": False, "childForceExpandHeight": False},
                   children=[main_block(), folding_list("normalTask", "key_sideQuest"),
                             folding_list("completeTask", "key_completedTask")])
    scroll = {"type": "ScrollRect", "content": "Panel/List/Content", "horizontal": False, "vertical": True,
              "movementType": "Clamped"}
    return node("List", rect((LIST_WIDTH, 420), (-265, -20)), image(color="#12161C66", raycast=True),
                {"type": "RectMask2D"}, scroll, children=[content])


def slot_row(count, size, with_des):
    """Cells in a row, SLOT_GAP apart, each with "icon" and "num" (and "des" for an item target)."""
    width = count * size + (count - 1) * SLOT_GAP
    cells = []
    for i in range(count):
        parts = [
            node("icon", rect((size - 28, size - 28), (0, 7)), image(preserveAspect=True), active=False),
            # The view shows an item target's count with its icon; a reward's count is always shown.
            node("num", rect((size, 20), (0, -size / 2 + 12)), text("", 15, INK, fontStyle="Bold"),
                 active=not with_des),
        ]
        if with_des:
            parts.append(node("des", rect(stretch=(-3, -3, -3, -3)), image("ui/task/select", sliced=True),
                              active=False))
        cells.append(node(str(i), rect((size, size), (-width / 2 + size / 2 + i * (size + SLOT_GAP), 0)),
                          image("ui/inventory/slot", raycast=True), {"type": "Button"}, children=parts))
    return width, node("cells", rect((width, size)), children=cells)


def detail_panel():
    item_width, item_cells = slot_row(4, ITEM_CELL, True)
    reward_width, reward_cells = slot_row(4, REWARD_CELL, False)
    item_x = -240 + item_width / 2
    reward_x = -240 + reward_width / 2
    kill_lines = [node("line%d" % k, rect((460, 24), (10, 30 - 24 * k)), text("", 18, INK, "MiddleLeft"))
                  for k in range(4)]
    target = node("targetBg", rect((480, 140), (0, -5)), children=kill_lines + [
        label("Text", "key_taskTargetFlag", 16, (0, 58), 480, BARK),
        node("target", rect((480, 100), (0, -8)), children=[
            node("frame", rect((item_width, ITEM_CELL), (item_x, 0)), children=[item_cells])]),
    ], active=False)
    reward = node("rewardBg", rect((480, 96), (0, -128)), children=[
        label("Text", "key_rewardItem", 16, (0, 36), 480, BARK),
        node("reward0", rect((480, 72), (0, -12)), children=[
            node("frame", rect((reward_width + 12, REWARD_CELL + 8), (reward_x, 0)),
                 image("ui/task/cell_done", sliced=True, color="#FFFFFF55"), children=[reward_cells])]),
    ], active=False)
    track = node("btnTrack", rect((150, 44), (170, -172)), image("ui/button", sliced=True, raycast=True),
                 {"type": "Button"}, children=[node("Text", rect(stretch=(6, 2, 6, 2)),
                                                    text("", 19, INK, fontStyle="Bold", bestFit=True, minSize=12,
                                                         maxSize=19, verticalOverflow="Truncate"))],
                 active=False)
    return node("detail", rect((520, 420), (170, -20)), image("ui/inventory/paper", sliced=True, raycast=True),
                {"type": "Button", "transition": "None"}, children=[
                    node("detailName", rect((480, 34), (0, 180)),
                         text("", 24, INK, "MiddleLeft", fontStyle="Bold", bestFit=True, minSize=16, maxSize=24,
                              verticalOverflow="Truncate")),
                    label("describ", "key_taskDescrib", 16, (0, 150), 480, BARK),
                    node("detailDes", rect((480, 66), (0, 108)),
                         text("", 17, INK, "UpperLeft", bestFit=True, minSize=12, maxSize=17,
                              verticalOverflow="Truncate", lineSpacing=1.1)),
                    node("noKillSlot", rect((item_width + 14, ITEM_CELL + 10), (item_x, -13)),
                         image("ui/task/cell_done", sliced=True, color="#FFFFFF55"), active=False),
                    target, reward, track,
                ])


def task_view():
    view = {
        "type": "TaskView",
        "m_tweenTransform": "Panel",
        "m_mainTaskView": "Panel/List/Content/mainTask",
        "m_normalTaskView": "Panel/List/Content/normalTask",
        "m_completeTaskView": "Panel/List/Content/completeTask",
        "m_content": "Panel/List/Content",
        "m_normalCell": "Prefabs/view/task/normalCell",
        "m_completeCell": "Prefabs/view/task/completeCell",
        "m_selectImg": "Panel/parked/selectImg",
        "m_tradeImg": "Panel/parked/tradeImg",
        "m_detailBg": "Panel/detail",
        "m_rewardBg": "Panel/detail/rewardBg",
        "m_targetBg": "Panel/detail/targetBg",
        "m_NoKillSlot": "Panel/detail/noKillSlot",
        "m_completeMask": "Panel/fade",
        "m_tradeBtn": "Panel/detail/btnTrack",
        "m_tarSlotPwn": "Panel/detail/targetBg/target/frame/cells",
    }
    return node("taskView", rect((960, 540)), {"type": "Canvas"}, view, children=[
        node("Mask", rect(stretch=(0, 0, 0, 0)), image(color="#0C0A10A0", raycast=True)),
        node("Panel", rect((900, 500)), image("ui/panel", sliced=True, raycast=True), children=[
            label("title", "key_task", 28, (0, 218), 700, GOLD, "MiddleCenter"),
            node("CloseButton", rect((56, 56), (-10, -10), anchor=(1, 1)), image("ui/cinema/close", raycast=True),
                 {"type": "Button"}),
            task_list(),
            node("fade", rect((LIST_WIDTH, 28), (-265, -216)), image("ui/task/fade", sliced=True)),
            detail_panel(),
            # The marks wait here, out of sight, until the view moves them into a cell.
            node("parked", rect((0, 0)), active=False, children=[
                node("selectImg", rect((CELL[0] + 6, CELL[1] + 6)), image("ui/task/select", sliced=True)),
                node("tradeImg", rect((40, 40)), image("ui/task/tracked")),
            ]),
        ]),
    ])


def main():
    pictures()
    views.write("taskView", task_view())
    views.write("task/normalCell", normal_cell())
    views.write("task/completeCell", complete_cell())


if __name__ == "__main__":
    main()
