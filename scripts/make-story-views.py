#!/usr/bin/env python3
"""Writes the layouts of the story's screens (prefab JSON under assets/Resources/Prefabs/view/):
the dialogue view "talkView" with its bubble, choice and option-row templates, the black tip
"UI_blacktips" and the book-style message "UI_BookStyleMessage". The screens are 960 x 540;
positions are UI units from each node's anchor. Run from the repository root:
python3 scripts/make-story-views.py"""
import json
import os

VIEWS = os.path.join("assets", "Resources", "Prefabs", "view")

INK = "#2B2230FF"
CREAM = "#FFF4DCFF"
GOLD = "#F2C65AFF"
CLEAR = "#00000000"


def rect(size=(100, 100), pos=(0, 0), anchor=None, pivot=None, stretch=None):
    """A RectTransform: a fixed size at an anchor point, or stretched with insets (l, b, r, t)."""
    r = {"type": "RectTransform"}
    if stretch is not None:
        l, b, rt, t = stretch
        r.update(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[-(l + rt), -(b + t)],
                 anchoredPosition=[(l - rt) / 2, (b - t) / 2])
        return r
    if anchor is not None:
        r.update(anchorMin=list(anchor), anchorMax=list(anchor))
    if pivot is not None:
        r["pivot"] = list(pivot)
    r.update(sizeDelta=list(size), anchoredPosition=list(pos))
    return r


def image(sprite=None, color=None, sliced=False, raycast=False, **extra):
    c = {"type": "Image", "raycastTarget": raycast}
    if sprite:
        c["sprite"] = sprite
    if color:
        c["color"] = color
    if sliced:
        c["imageType"] = "Sliced"
    c.update(extra)
    return c


def text(value="", size=20, color=CREAM, align="MiddleCenter", **extra):
    c = {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align, "raycastTarget": False,
         "verticalOverflow": "Overflow"}
    c.update(extra)
    return c


def node(name, *components, children=(), active=True, prefab=None):
    n = {"name": name}
    if prefab:
        n["prefab"] = prefab
    if not active:
        n["active"] = False
    if components:
        n["components"] = list(components)
    if children:
        n["children"] = list(children)
    return n


def write(path, tree):
    full = os.path.join(VIEWS, path + ".prefab.json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(tree, f, indent=2, ensure_ascii=False)
        f.write("\n")


# ---- the dialogue view ----

CELL_WIDTH = 470


def bubble_cell(name, sprite, left):
    """A spoken line: the bubble hugs the speaker's side of the list; the view sizes it."""
    side = (0, 0.5) if left else (1, 0.5)
    return node(name, rect((CELL_WIDTH, 70)), children=[
        node("Image", rect((150, 40), (8 if left else -8, 0), anchor=side, pivot=side), image(sprite, sliced=True),
             children=[node("Text", rect(stretch=(12, 4, 12, 4)), text(size=18, color=INK, align="MiddleLeft"))]),
    ])


def option_row():
    return node("chooseRow", rect((440, 32), anchor=(0.5, 1), pivot=(0.5, 1)),
                image("ui/cinema/choice_row", sliced=True, raycast=True),
                {"type": "Button", "targetGraphic": "", "colors": {"normalColor": "#FFFFFFFF", "highlightedColor": "#FFE7A8FF",
                                              "pressedColor": "#E8C46EFF", "disabledColor": "#9A968C90"}},
                children=[
                    node("idx", rect((30, 32), (18, 0), anchor=(0, 0.5)), text(size=19, color=INK, fontStyle="Bold")),
                    node("Text", rect(stretch=(38, 0, 10, 0)), text(size=19, color=INK, align="MiddleLeft")),
                ])


def choice_cell():
    return node("choose", rect((CELL_WIDTH, 64)), children=[
        node("Chooses", rect((440, 34), (0, -15), anchor=(0.5, 1), pivot=(0.5, 1)),
             children=[node("chooseRow", prefab="Prefabs/view/cinema/chooseRow")]),
    ])


def reputation(name, sprite, x):
    return node(name, rect((44, 44), (x, 0)), image(sprite), active=False, children=[
        node("Num", rect((60, 30), (52, 0)), text("0", 22, CREAM, "MiddleLeft", fontStyle="Bold")),
        node("Add", rect((70, 30), (4, -40)), text("", 22, GOLD, fontStyle="Bold"), active=False),
    ])


def talk_view():
    view = {
        "type": "CinemaView",
        "m_bsxRole": "Canvas/RolePortrait",
        "m_bxsNpc": "Canvas/NpcPortrait",
        "m_msgContent": "Canvas/List/Content",
        "m_goodNum": "Canvas/Reputation/Good/Num",
        "m_badNum": "Canvas/Reputation/Bad/Num",
        "m_goodGm": "Canvas/Reputation/Good",
        "m_badGm": "Canvas/Reputation/Bad",
        "m_addGood": "Canvas/Reputation/Good/Add",
        "m_addBad": "Canvas/Reputation/Bad/Add",
        "m_teachTarA": "Canvas/Reputation",
        "m_teachTarB": "Canvas/List",
        "m_canvas": "",
        "m_panelButton": "Canvas/Panel",
        "m_listButton": "Canvas/List",
    }
    scroll = {"type": "CustomScrollRect", "content": "Canvas/List/Content", "horizontal": False, "vertical": True,
              "movementType": "Elastic"}
    return node("talkView", rect((960, 540)), {"type": "Canvas"}, view, children=[
        node("Canvas", rect(stretch=(0, 0, 0, 0)), children=[
            node("Dim", rect(stretch=(0, 0, 0, 0)), image(color="#0C0A1040")),
            node("Panel", rect(stretch=(0, 0, 0, 0)), image(color=CLEAR, raycast=True), {"type": "Button", "transition": "None"}),
            node("Band", rect((0, 250), anchor=None, pivot=(0.5, 0)) | {"anchorMin": [0, 0], "anchorMax": [1, 0]},
                 image("ui/cinema/band", sliced=True)),
            node("RolePortrait", rect((210, 250), (125, 0), anchor=(0, 0), pivot=(0.5, 0)), image(preserveAspect=True),
                 active=False),
            node("NpcPortrait", rect((210, 250), (-14, 6), anchor=(1, 0)), image(), active=False),
            node("List", rect((CELL_WIDTH, 222), (0, 10), anchor=(0.5, 0), pivot=(0.5, 0)),
                 image(color=CLEAR, raycast=True), {"type": "RectMask2D"}, scroll,
                 {"type": "Button", "transition": "None"}, children=[
                     node("Content", rect((CELL_WIDTH, 222), anchor=(0.5, 0), pivot=(0.5, 0))),
                 ]),
            # Just above the band, over the player's portrait: the top centre is where the HUD's
            # task tips slide in, and the corners hold its clock and buttons.
            node("Reputation", rect((220, 56), (125, 256), anchor=(0, 0), pivot=(0.5, 0)), children=[
                reputation("Good", "ui/cinema/rep_good", -78),
                reputation("Bad", "ui/cinema/rep_bad", 30),
            ]),
        ]),
    ])


# ---- the black tip and the book page ----

def black_tips():
    return node("UI_blacktips", rect((960, 540)), {"type": "Canvas"}, {"type": "BaseUI"}, children=[
        node("Panel", rect(stretch=(0, 0, 0, 0)), image(color="#08070CF0", raycast=True), children=[
            node("Text", rect((760, 300)), text("", 28, CREAM, richText=True, lineSpacing=1.2)),
        ]),
    ])


def book_page():
    return node("UI_BookStyleMessage", rect((960, 540)), {"type": "Canvas"},
                {"type": "BaseUI", "m_tweenTransform": "Panel"}, children=[
        node("Mask", rect(stretch=(0, 0, 0, 0)), image(color="#0C0A10A0", raycast=True)),
        node("Panel", rect((640, 400)), image("ui/cinema/paper", sliced=True, raycast=True), children=[
            node("Text", rect(stretch=(48, 44, 48, 44)), text("", 22, INK, "UpperLeft", richText=True, lineSpacing=1.15)),
            node("btnexit", rect((56, 56), (-8, -8), anchor=(1, 1)), image("ui/cinema/close", raycast=True),
                 {"type": "Button"}),
        ]),
    ])


def main():
    write("talkView", talk_view())
    write("cinema/rolemsg", bubble_cell("rolemsg", "ui/cinema/bubble_role", True))
    write("cinema/npcmsg", bubble_cell("npcmsg", "ui/cinema/bubble_npc", False))
    write("cinema/choose", choice_cell())
    write("cinema/chooseRow", option_row())
    write("UI_blacktips", black_tips())
    write("UI_BookStyleMessage", book_page())


if __name__ == "__main__":
    main()
