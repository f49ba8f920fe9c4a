#!/usr/bin/env python3
"""Writes the authoring screens of the game program (game --author cinema|tasks) and their scenes:

    Scenes/EditCinema             the cinema editor's scene: camera, view manager, the editor
    Scenes/EditTask               the task editor's scene
    Prefabs/edit/EditCinemaView   the cinema editor (EditCinemaView with CinemaDetailPanel and
                                  FrameSettingPanel): the list of cinemas, the detail node with
                                  the cinema's fields and its two panels, the speaker panel
    Prefabs/edit/EditTaskView     the task editor (EditTaskView): the task tree and the form
    Prefabs/edit/<row>            the rows and cells the screens build their lists from

They are drawn on the HUD's skin (scripts/make-hud-art.py: slate panels, amber buttons, dark
fields) in the 960 x 540 screen, lists scrolling inside their panels. Labels are English with the
Chinese beside them. Buttons name the screen's operation they call (OperationButton), which
plays "au_Click". Positions here are measured from the top-left corner of the parent, x to the
right and y down. The output is committed; run from the repository root:

    python3 scripts/make-editor-views.py"""
import importlib.util
import json
import os

OUT = os.path.join("assets", "Resources")
HERE = os.path.dirname(os.path.abspath(__file__))


def load(script):
    spec = importlib.util.spec_from_file_location(script.replace("-", "_"), os.path.join(HERE, script + ".py"))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


# The HUD's own node and image helpers: these screens are drawn on its skin.
hud = load("make-hud-layouts")
node, image = hud.node, hud.image

CREAM = "#FFF4DC"
INK = "#2A1E14"
DIM = "#9AA4B2"
MARK = "#F2C65A"
BACK = "#1B2128"
ROW = "#2A323CE0"
PLAYER_ROW = "#3A3226E0"
CLEAR = "#00000000"

EVENTS = ["None 无", "Shop 商店", "Show companion 展示队友", "Take companion 带走队友"]
TASK_KINDS = ["None 无", "Kill 击杀", "Collect or make 收集或制作", "Send goods 送货", "Go to a place 前往地点",
              "Talk to someone 对话", "Kill for someone 为人击杀", "Add power 增加体力"]

# ---- node helpers ----------------------------------------------------------------------------


def at(x, y, w, h):
    """A rectangle w x h whose top-left corner lies x right of and y below the parent's."""
    return {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
            "sizeDelta": [w, h], "anchoredPosition": [x, -y]}


def centred(x, y, w, h):
    """A rectangle w x h whose centre lies x right of and y below the parent's top-left corner:
    it turns about its centre, in place."""
    return {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0.5, 0.5],
            "sizeDelta": [w, h], "anchoredPosition": [x, -y]}


def stretch():
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0],
            "anchoredPosition": [0, 0]}


def text_comp(value="", size=16, color=CREAM, align="MiddleLeft", bold=False):
    c = {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align, "raycastTarget": False}
    if bold:
        c["fontStyle"] = "Bold"
    return c


def label(name, value, x, y, w, h=24, size=15, color=CREAM, align="MiddleLeft", bold=False):
    return node(name, [at(x, y, w, h), text_comp(value, size, color, align, bold)])


def panel(name, x, y, w, h, children=(), active=True, opaque=False):
    """A slate panel; an opaque one hides what lies behind its translucent skin."""
    if not opaque:
        return node(name, [at(x, y, w, h), image("ui/hud/panel", kind="Sliced")], children, active)
    frame = node("Frame", [stretch(), image("ui/hud/panel", kind="Sliced")])
    return node(name, [at(x, y, w, h), image(color=BACK)], [frame] + list(children), active)


def button(name, caption, x, y, w, h=30, operation=None, size=14):
    comps = [at(x, y, w, h), image("ui/hud/button_wide", kind="Sliced"), {"type": "Button"}]
    if operation:
        comps.append({"type": "OperationButton", "m_operation": operation})
    return node(name, comps, [node("Text", [stretch(), text_comp(caption, size, INK, "MiddleCenter", bold=True)])])


def field(name, x, y, w, h=28, hint="", integer=False, interactable=True):
    """A text input on the HUD's dark field; its text and hint inset from its edges."""
    comp = {"type": "InputField", "textComponent": "@Text", "placeholder": "@Placeholder",
            "contentType": "IntegerNumber" if integer else "Standard"}
    if not interactable:
        comp["interactable"] = False
    return node(name, [at(x, y, w, h), image("ui/hud/bar_bg", kind="Sliced"), comp], [
        node("Text", [at(6, 0, w - 12, h), text_comp("", 14)]),
        node("Placeholder", [at(6, 0, w - 12, h), text_comp(hint, 13, DIM)])])


def labelled(name, caption, x, y, w, label_w, hint="", integer=False, interactable=True):
    """A caption and, beside it, the field of that name."""
    return [label(name + "Label", caption, x, y + 2, label_w, 24, 14),
            field(name, x + label_w, y, w, 28, hint, integer, interactable)]


def dropdown(name, x, y, w, options=(), h=28):
    comp = {"type": "Dropdown", "options": list(options), "captionText": "@Label", "fontSize": 14,
            "textColor": CREAM, "listColor": "#2C3440FF", "chosenColor": "#5A6E8CFF", "minListWidth": 220,
            "maxListHeight": 320}
    return node(name, [at(x, y, w, h), image("ui/hud/bar_bg", kind="Sliced"), comp], [
        node("Label", [at(6, 0, w - 28, h), text_comp("", 14)]),
        node("Arrow", [at(w - 20, (h - 12) / 2, 12, 12), image("ui/hud/used_mark", raycast=False)])])


def scroll(name, x, y, w, h, content_height=0, content_name="Content"):
    """A vertical list clipped to its panel; code sizes the content to its rows."""
    return node(name, [at(x, y, w, h), image(color="#00000030"), {"type": "RectMask2D"},
                       {"type": "ScrollRect", "content": "@" + content_name, "horizontal": False,
                        "movementType": "Clamped"}],
                [node(content_name, [at(0, 0, w, content_height)])])


def toggle(name, caption, x, y, w):
    return node(name, [at(x, y, w, 28), image(color=CLEAR), {"type": "Toggle", "graphic": "@Box/Check", "isOn": True}], [
        node("Box", [at(0, 2, 24, 24), image("ui/hud/bar_bg", kind="Sliced")], [
            node("Check", [at(2, -2, 20, 24), text_comp("✔", 18, MARK, "MiddleCenter")])]),
        label("Label", caption, 30, 2, w - 30, 24, 14)])


def resolve(tree, path=""):
    """Turns "@child" references into paths from the file's root: "@Text" on a field names the
    field's own child "Text", wherever the field ends up."""
    def fix(value):
        if isinstance(value, str) and value.startswith("@"):
            return (path + "/" if path else "") + value[1:]
        if isinstance(value, list):
            return [fix(v) for v in value]
        return value

    for comp in tree.get("components", []):
        for key in list(comp):
            comp[key] = fix(comp[key])
    for child in tree.get("children", []):
        resolve(child, (path + "/" if path else "") + child["name"])
    return tree


def write(path, tree):
    """Writes a prefab whose root is `tree` (references resolved from it)."""
    resolve(tree)
    full = os.path.join(OUT, path + ".prefab.json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        json.dump(tree, f, ensure_ascii=False, indent=1)
        f.write("\n")


def root(name, component, children):
    return node(name, [{"type": "RectTransform", "sizeDelta": [960, 540], "anchoredPosition": [0, 0]},
                       {"type": "Canvas"}, component],
                [node("Bg", [stretch(), image(color=BACK)])] + children)


def top_bar(title, buttons):
    """The screen's title and its commands along the top edge."""
    kids = [label("Title", title, 14, 8, 300, 28, 20, CREAM, bold=True)]
    x = 960 - 8
    for name, caption, operation, w in reversed(buttons):
        x -= w + 6
        kids.append(button(name, caption, x, 8, w, 30, operation))
    return node("Top", [at(0, 0, 960, 44)], kids)


def scene(name, view):
    """An authoring scene: the camera (whose wake loads the tables), the view manager (which
    opens no first view in the Edit running mode) and the screen."""
    return {"name": name, "children": [
        {"name": "Main Camera", "tag": "MainCamera", "components": [
            {"type": "Camera", "orthographicSize": 2.7, "backgroundColor": "#101418FF"},
            {"type": "AudioSource"},
            {"type": "MianCamera", "mSize": 2.7, "setShakeTime": 0.3, "shakeFps": 30}]},
        {"name": "UIManager", "components": [{"type": "UIManager", "mNextView": 0}]},
        {"name": view, "prefab": "Prefabs/edit/" + view}]}


def write_scene(name, view):
    full = os.path.join(OUT, "Scenes", name + ".prefab.json")
    with open(full, "w", encoding="utf-8") as f:
        json.dump(scene(name, view), f, ensure_ascii=False, indent=1)
        f.write("\n")


# ---- the cinema editor -----------------------------------------------------------------------

LIST_W = 204
DETAIL_X, DETAIL_W = LIST_W + 10, 960 - LIST_W - 14


def cinema_cell():
    """A row of the cinema list (90 units a row): the id, the script that owns it, and open,
    insert after and delete."""
    return node("cinemaCell", [at(0, 0, LIST_W - 16, 86), image("ui/hud/panel", kind="Sliced")], [
        label("id", "", 10, 4, 56, 24, 20, CREAM, bold=True),
        label("owner", "", 46, 4, LIST_W - 70, 24, 9, MARK, "MiddleRight"),
        label("first", "", 10, 28, LIST_W - 36, 20, 11, DIM),
        button("Button", "Open", 6, 52, 54, 28, size=12),
        button("Button2", "+ After", 64, 52, 62, 28, size=12),
        button("Button3", "Delete", 130, 52, 52, 28, size=11)])


def frame_cell():
    """A cell of the detail panel's frame list: the frame, and its remove button."""
    return node("frameCell", [at(0, 0, 100, 28), image("ui/hud/bar_bg", kind="Sliced"), {"type": "Button"}], [
        node("frame_id", [at(8, 0, 50, 28), text_comp("", 15)]),
        button("Button", "×", 66, 2, 30, 24, size=14)])


def detail_row():
    """A row of the detail panel: one content entry (a line, or an option of a choice)."""
    return node("detailRow", [at(0, 0, 560, 30)], [
        field("InputField", 0, 0, 200, hint="words"),
        node("zh", [at(204, 0, 160, 28)], [field("InputField", 0, 0, 160, hint="中文 (empty: English)")]),
        node("goto", [at(368, 0, 50, 28)], [field("InputField", 0, 0, 50, hint="→", integer=True)]),
        node("repNeed", [at(422, 0, 50, 28)], [field("InputField", 0, 0, 50, hint="善", integer=True)]),
        node("badNeed", [at(476, 0, 50, 28)], [field("InputField", 0, 0, 50, hint="恶", integer=True)]),
        button("remove", "×", 530, 0, 30, 28)])


def frame_row():
    """A row of the frame-setting panel: one frame's fields, insert after, delete and show."""
    def boxed(name, x, w, hint):
        return node(name, [at(x, 6, w, 28)], [field("InputField", 0, 0, w, hint=hint, integer=True)])
    return node("frameRow", [at(0, 0, 700, 40), image(color=ROW), {"type": "frameSettingClass"}], [
        node("des", [at(6, 6, 170, 28)], [
            node("Text", [at(0, 0, 30, 28), text_comp("", 16, MARK, bold=True)]),
            field("InputField", 32, 0, 136, hint="note 备注")]),
        boxed("rep", 182, 50, "善"), boxed("badrep", 236, 50, "恶"),
        boxed("itemIdx", 290, 60, "item"), boxed("itemNum", 354, 50, "n"),
        node("shop", [at(408, 6, 170, 28)], [dropdown("Dropdown", 0, 0, 170, EVENTS)]),
        button("add", "+", 584, 6, 34, 28), button("del", "×", 622, 6, 34, 28), button("go", "→", 660, 6, 34, 28)])


def talk_row(name, player):
    """A talk of the shown frame: the speaker and portrait, the talk's buttons and its lines
    below them. The player's talks stand on the left, everyone else's on the right."""
    portrait_x = 6 if player else 654
    x0 = 52 if player else 6
    return node(name, [at(0, 0, 700, 78), image(color=PLAYER_ROW if player else ROW), {"type": "tempClass"}], [
        node("handImg", [at(portrait_x, 4, 40, 40), image(raycast=False)]),
        node("frame", [at(x0, 4, 30, 16), text_comp("", 11, DIM)]),
        node("id", [at(x0, 22, 30, 18), text_comp("", 14, MARK, bold=True)]),
        node("name", [at(x0 + 30, 8, 130, 28)], [dropdown("Dropdown", 0, 0, 130)]),
        node("icon", [at(x0 + 164, 8, 170, 28)], [dropdown("Dropdown", 0, 0, 170)]),
        button("add", "+ Talk 对话", x0 + 340, 8, 74, 28, size=12),
        button("del", "× Talk", x0 + 418, 8, 56, 28, size=12),
        button("addSele", "+ Line 句", x0 + 478, 8, 66, 28, size=12),
        button("delSele", "− Line", x0 + 548, 8, 48, 28, size=12),
        node("Panel", [at(x0, 44, 640, 0)], [node("Panel", [at(0, 0, 640, 0)])])])


def line_row():
    """A line of a talk row: its words (the row's own input), the Chinese words, the frame it
    leads to with the jump there, and the bad and good reputation an option needs."""
    return node("lineRow", [at(0, 0, 230, 30), image("ui/hud/bar_bg", kind="Sliced"),
                            {"type": "InputField", "textComponent": "Text", "placeholder": "Placeholder"}], [
        node("Text", [at(6, 0, 218, 30), text_comp("", 14)]),
        node("Placeholder", [at(6, 0, 218, 30), text_comp("words", 13, DIM)]),
        node("zh", [at(234, 0, 180, 30)], [field("InputField", 0, 0, 180, 30, "中文 (empty: English)")]),
        field("InputField", 418, 0, 44, 30, "→", integer=True),
        button("go", "go", 466, 0, 36, 30, size=12),
        node("bad", [at(506, 0, 44, 30)], [field("InputField", 0, 0, 44, 30, "恶", integer=True)]),
        node("good", [at(554, 0, 44, 30)], [field("InputField", 0, 0, 44, 30, "善", integer=True)])])


def cinema_list():
    return panel("List", 6, 48, LIST_W, 486, [
        label("Header", "Cinemas 剧情", 10, 6, LIST_W - 20, 24, 16, bold=True),
        scroll("Scroll", 8, 34, LIST_W - 16, 444, content_name="m_CinemaContent")])


def detail_panel():
    """The paged detail panel (CinemaDetailPanel): frame cells on the left, the frame's fields,
    the talk's speaker and one row per content entry."""
    frames = [
        label("m_framePage", "", 8, 0, 104, 24, 15, MARK, bold=True),
        scroll("Frames", 8, 26, 104, 240, 300, "m_frameListContent"),
        button("btnBeforeFrame", "◀", 8, 272, 50, 28, "keyBeforeFrame"),
        button("btnNextFrame", "▶", 62, 272, 50, 28, "keyNextFrame"),
        button("btnAddFrame", "+ Frame 帧", 8, 304, 104, 28, "keyAddFrame", 12),
        button("btnRemoveFrame", "× Frame 帧", 8, 336, 104, 28, "keyRemoveFrame", 12)]
    x = 124
    fields = [label("FrameHeader", "Frame 帧", x, 0, 200, 24, 15, bold=True)]
    for i, (name, caption) in enumerate((("m_rep", "Good 善"), ("m_badrep", "Bad 恶"), ("m_itemidx", "Item 物品"),
                                         ("m_itemNum", "Count 数量"))):
        fields += labelled(name, caption, x + i * 124, 26, 48, 74, integer=True)
    fields += [label("eventLabel", "Event 事件", x + 496, 0, 100, 24, 14),
               dropdown("m_eventDrop", x + 496, 26, 100, EVENTS)]
    talk = [label("TalkHeader", "Talk 对话", x, 62, 80, 24, 15, bold=True),
            label("m_msgPage", "", x + 84, 62, 60, 24, 15, MARK, bold=True),
            button("btnBeforeMsg", "◀", x + 150, 60, 40, 28, "keyBeforeMsg"),
            button("btnNextMsg", "▶", x + 194, 60, 40, 28, "keyNextMsg"),
            button("btnAddMsg", "+ Talk 对话", x + 240, 60, 86, 28, "keyAddMsg", 12),
            button("btnRemoveMsg", "× Talk 对话", x + 330, 60, 86, 28, "keyRemoveMsg", 12)]
    talk += labelled("m_name", "Speaker 说话人", x, 94, 150, 96)
    talk += labelled("m_icon", "Portrait 头像", x + 256, 94, 230, 86)
    header = [label(n, c, x + dx, 128, w, 20, 12, DIM) for n, c, dx, w in (
        ("hWords", "Words 英文", 0, 200), ("hZh", "中文", 204, 160), ("hGoto", "Goto 跳转", 368, 54),
        ("hRep", "Good 善", 422, 54), ("hBad", "Bad 恶", 476, 54))]
    rows = scroll("Rows", x, 150, 576, 180, 34, "m_inputValues")
    first = detail_row()
    first["name"] = "0"
    rows["children"][0]["children"] = [first]
    end = [button("btnAddRow", "+ Line 句", x, 338, 100, 28, "keyAddChoose", 12),
           button("btnLeave", "Leave 离开", x + 476, 338, 100, 28, "keyExitDetail", 12)]
    # A node a field of the panel names is named after the field.
    component = {"type": "CinemaDetailPanel", "m_frameListContent": "@Frames/m_frameListContent",
                 "m_inputValues": "@Rows/m_inputValues"}
    for field_name in ("m_framePage", "m_rep", "m_badrep", "m_itemidx", "m_itemNum", "m_eventDrop", "m_msgPage",
                       "m_name", "m_icon"):
        component[field_name] = "@" + field_name
    return node("DetailTab", [at(0, 84, DETAIL_W, 372), component], frames + fields + talk + header + [rows] + end)


def frame_setting_panel():
    """The frame-setting panel (FrameSettingPanel): the frame rows above, the shown frame's talk
    rows below."""
    header = [label(n, c, 8 + dx, 0, w, 20, 12, DIM) for n, c, dx, w in (
        ("hFrame", "#  Note 备注", 6, 170), ("hRep", "Good 善", 182, 54), ("hBad", "Bad 恶", 236, 54),
        ("hItem", "Item 物品", 290, 64), ("hNum", "Count", 354, 54), ("hEvent", "Event 事件", 408, 170),
        ("hActions", "+ Frame / × / show", 584, 120))]
    component = {"type": "FrameSettingPanel", "m_frameSetPancel": "@Frames/m_frameSetPancel",
                 "m_taskPancel": "@Talks/m_taskPancel"}
    return node("FrameTab", [at(0, 84, DETAIL_W, 372), component], header + [
        scroll("Frames", 8, 20, 708, 130, content_name="m_frameSetPancel"),
        label("TalksHeader", "Talks of the shown frame 当前帧的对话", 8, 154, 400, 22, 14, bold=True),
        button("btnReturn", "Return 返回", DETAIL_W - 126, 152, 110, 26, "ReturnFranme", 12),
        scroll("Talks", 8, 180, 708, 188, content_name="m_taskPancel")], active=False)


def cinema_detail():
    """The detail node, shown while a cinema is open: the cinema's own fields, the tabs of the
    two panels and the panels."""
    head = [label("Header", "Cinema 剧情", 10, 6, 92, 24, 13, bold=True)]
    head += labelled("ju_id", "id", 102, 6, 50, 20, integer=True, interactable=False)
    head += labelled("ju_frame", "Start 起始帧", 178, 6, 40, 86, integer=True)
    head += labelled("ju_num", "People 人数", 310, 6, 40, 84, integer=True)
    head += labelled("ju_CompletetaskId", "Completes 完成", 440, 6, 50, 112, integer=True)
    head += labelled("ju_receiveTaskId", "Gives 领取", 608, 6, 50, 76, integer=True)
    tabs = [button("tabDetail", "Lines 对话", 10, 44, 130, 30, "showDetailTab"),
            button("tabFrames", "Frames 帧设置", 146, 44, 130, 30, "showFrameTab")]
    return panel("m_cinemaView", DETAIL_X, 48, DETAIL_W, 486, head + tabs + [detail_panel(), frame_setting_panel()],
                 active=False, opaque=True)


def speaker_panel():
    return panel("addImage", 270, 150, 420, 230, opaque=True, children=[
        label("Header", "New speaker 新说话人", 14, 10, 300, 26, 18, bold=True),
        *labelled("add_name", "Name 名字", 14, 48, 200, 100),
        *labelled("add_icon", "Portrait 头像", 14, 84, 200, 100, hint="ui/head/sailor"),
        node("roleImage", [at(330, 46, 70, 70), image(raycast=False)]),
        button("btnAdd", "Add 添加", 14, 180, 120, 32, "AddRole"),
        button("btnHide", "Close 关闭", 286, 180, 120, 32, "showAddRole")], active=False)


def edit_cinema_view():
    detail, speakers = "m_cinemaView/", "addImage/"
    component = {"type": "EditCinemaView", "m_CinemaContent": "List/Scroll/m_CinemaContent",
                 "m_cinemaView": "m_cinemaView", "addImage": "addImage", "m_detail": detail + "DetailTab",
                 "m_frameSetting": detail + "FrameTab", "m_detailTab": detail + "DetailTab",
                 "m_frameTab": detail + "FrameTab"}
    for name in ("ju_id", "ju_frame", "ju_num", "ju_CompletetaskId", "ju_receiveTaskId"):
        component[name] = detail + name
    for name in ("add_name", "add_icon", "roleImage"):
        component[name] = speakers + name
    bar = top_bar("Cinema editor 剧情编辑器", [
        ("btnSpeakers", "Speakers 说话人", "showAddRole", 130), ("btnSave", "Save 保存", "isSaves", 100),
        ("btnClose", "Close 关闭", "Close", 100), ("btnExport", "Export 导出", "keyExport", 110),
        ("btnExit", "Exit 退出", "keyExit", 100)])
    hint = label("Hint", "Open a cinema, or insert a new one after a row.\n打开一个剧情，或在某一行后插入新剧情。",
                 DETAIL_X + 20, 220, DETAIL_W - 40, 60, 16, DIM, "MiddleCenter")
    return root("EditCinemaView", component, [bar, cinema_list(), hint, cinema_detail(), speaker_panel()])


# ---- the task editor -------------------------------------------------------------------------

TREE_W = 420
FORM_X, FORM_W = TREE_W + 12, 960 - TREE_W - 18


def task_cell():
    """A top-level task of the tree (90 units): the id, the name and the script that owns it,
    the fold arrow; edit, add a child and delete. The cell itself folds its children."""
    return node("taskCell", [at(0, 0, TREE_W - 20, 90), image("ui/hud/panel", kind="Sliced"), {"type": "Button"},
                             {"type": "LayoutElement", "preferredHeight": 90, "preferredWidth": TREE_W - 20}], [
        node("TextFlag", [centred(20, 22, 24, 24), text_comp("◀", 16, MARK, "MiddleCenter")]),
        label("id", "", 36, 8, 60, 28, 20, CREAM, bold=True),
        label("Text", "", 96, 8, TREE_W - 130, 28, 15),
        label("owner", "", 36, 36, TREE_W - 70, 18, 11, MARK),
        button("Button", "Edit 编辑", 36, 56, 90, 28, size=12),
        button("addchild", "+ Child 子任务", 132, 56, 120, 28, size=12),
        button("btn_delt", "× Delete 删除", 258, 56, 110, 28, size=12)])


def task_child_cell():
    """A child task, indented under its parent."""
    return node("taskChildCell", [at(0, 0, TREE_W - 20, 90),
                                  {"type": "LayoutElement", "preferredHeight": 90, "preferredWidth": TREE_W - 20}], [
        node("Body", [at(40, 0, TREE_W - 60, 90), image("ui/hud/panel", kind="Sliced")]),
        label("id", "", 52, 8, 60, 28, 18, CREAM, bold=True),
        label("Text", "", 112, 8, TREE_W - 180, 28, 15),
        label("owner", "", 52, 36, TREE_W - 110, 18, 11, MARK),
        button("Button", "Edit 编辑", 52, 56, 90, 28, size=12),
        button("btn_delt", "× Delete 删除", 148, 56, 110, 28, size=12)])


def two_languages(name, caption, y):
    """A caption, the English field and the Chinese one beside it."""
    return [label(name + "Label", caption, 12, y + 2, 110, 24, 14),
            field(name, 122, y, 180, hint="English"), field(name + "Zh", 306, y, 180, hint="中文 (empty: English)")]


def kind_panel(name, rows, active=False):
    kids = []
    for i, (field_name, caption, hint) in enumerate(rows):
        kids += labelled(field_name, caption, 0, i * 34, 250, 122, hint)
    return node(name, [at(12, 336, 480, 68)], kids, active)


def task_form():
    """The form (m_addTaskPanel): every field of a task, the target data of its kind, save
    and cancel."""
    kids = [label("Header", "Task 任务", 12, 8, 300, 26, 18, bold=True)]
    kids += two_languages("m_nameInput", "Name 名称", 40)
    kids += two_languages("m_desInput", "About 描述", 74)
    kids += two_languages("m_targetDescrib", "Target 目标", 108)
    kids += [label("typeLabel", "Kind 类型", 12, 144, 110, 24, 14), dropdown("m_typeDropdown", 122, 142, 220, TASK_KINDS),
             toggle("m_ToggleMianTask", "Main task 主线", 356, 142, 140)]
    kids += labelled("m_mapName", "Map 地图", 12, 176, 130, 110)
    kids += labelled("m_finishCinemaIdx", "Cinema 剧情", 262, 176, 100, 124, integer=True)
    kids += labelled("m_tipsUIMap", "Map tip 提示", 12, 210, 130, 110)
    kids += labelled("m_tipsInMap", "Places 位置", 262, 210, 100, 124, "a#,b")
    kids += labelled("m_reward", "Rewards 奖励", 12, 244, 130, 110, "ids 1,2")
    kids += labelled("m_rewardnum", "Counts 数量", 262, 244, 100, 124, "counts 3,1")
    kids += [label("nextLabel", "Next task 后续", 12, 280, 110, 24, 14), dropdown("m_nexttask", 122, 278, 364)]
    kids += [label("dataLabel", "Target data 目标数据", 12, 312, 300, 22, 13, DIM),
             kind_panel("m_taskKillData", [("m_killdataMonster", "Monsters 怪物", "names a,b"),
                                            ("m_killdataNum", "Kills 数量", "counts 3,1")]),
             kind_panel("m_taskCollectData", [("m_collectData", "Items 物品", "ids 1,8"),
                                               ("m_collectDataNum", "Counts 数量", "counts 3,1")]),
             kind_panel("m_taskPowerData", [("m_PowerDataNum", "Power 体力", "")])]
    kids += [button("btnSave", "Save 保存", 12, 440, 140, 34, "keySave"),
             button("btnCancel", "Cancel 取消", FORM_W - 152, 440, 140, 34, "keyCancel")]
    return panel("m_addTaskPanel", FORM_X, 48, FORM_W, 486, kids, active=False, opaque=True)


def edit_task_view():
    form = "m_addTaskPanel/"
    component = {"type": "EditTaskView", "m_scrollContent": "Tree/Scroll/m_scrollContent", "m_addTaskPanel": "m_addTaskPanel"}
    for name in ("m_nameInput", "m_nameInputZh", "m_desInput", "m_desInputZh", "m_targetDescrib", "m_targetDescribZh",
                 "m_typeDropdown", "m_ToggleMianTask", "m_mapName", "m_finishCinemaIdx", "m_tipsUIMap", "m_tipsInMap",
                 "m_reward", "m_rewardnum", "m_nexttask"):
        component[name] = form + name
    for panel_name, fields in (("m_taskKillData", ("m_killdataMonster", "m_killdataNum")),
                               ("m_taskCollectData", ("m_collectData", "m_collectDataNum")),
                               ("m_taskPowerData", ("m_PowerDataNum",))):
        component[panel_name] = form + panel_name
        for f in fields:
            component[f] = form + panel_name + "/" + f
    bar = top_bar("Task editor 任务编辑器", [
        ("btnAddMainTask", "New task 新任务", "keyAddMainTask", 140), ("btnExport", "Export 导出", "keyExport", 110),
        ("btnExit", "Exit 退出", "keyExit", 100)])
    tree = panel("Tree", 6, 48, TREE_W, 486, [
        label("Header", "Tasks 任务", 10, 6, TREE_W - 20, 24, 16, bold=True),
        scroll("Scroll", 8, 34, TREE_W - 16, 444, content_name="m_scrollContent")])
    content = tree["children"][1]["children"][0]
    content["components"].append({"type": "VerticalLayoutGroup", "spacing": 1, "childForceExpandWidth": False,
                                  "childForceExpandHeight": False})
    hint = label("Hint", "Edit a task, add a child to it, or make a new one.\n编辑任务、添加子任务，或新建任务。",
                 FORM_X + 20, 220, FORM_W - 40, 60, 16, DIM, "MiddleCenter")
    return root("EditTaskView", component, [bar, tree, hint, task_form()])


def main():
    rows = {"cinemaCell": cinema_cell(), "frameCell": frame_cell(), "detailRow": detail_row(),
            "frameRow": frame_row(), "talkRow": talk_row("talkRow", True),
            "talkRowRight": talk_row("talkRowRight", False), "lineRow": line_row(),
            "taskCell": task_cell(), "taskChildCell": task_child_cell()}
    for name, tree in rows.items():
        write("Prefabs/edit/" + name, tree)
    write("Prefabs/edit/EditCinemaView", edit_cinema_view())
    write("Prefabs/edit/EditTaskView", edit_task_view())
    write_scene("EditCinema", "EditCinemaView")
    write_scene("EditTask", "EditTaskView")
    print("make-editor-views: 2 screens, 2 scenes, %d rows" % len(rows))


if __name__ == "__main__":
    main()
