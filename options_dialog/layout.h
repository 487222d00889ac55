/*
 * Builds the options dialog's controls: two closing buttons, a tab control with six pages and one
 * colour dialog for every page. A control takes its container as its first argument, so the
 * container has to be declared above it: members are constructed in the order of their
 * declaration. Frames sit on pages, and sliders, previews and buttons sit in frames, placed from
 * the container's corner. The three hand pages take their places from shared constants. Behaviour
 * is attached by the derived class, which also replaces the design values when it loads.
 */
#pragma once

#include <chrono>

#include "forms/controls/button.h"
#include "forms/controls/cancel_button.h"
#include "forms/controls/check_box.h"
#include "forms/controls/frame.h"
#include "forms/controls/interval_timer.h"
#include "forms/controls/label.h"
#include "forms/controls/picture.h"
#include "forms/controls/picture_box.h"
#include "forms/controls/slider.h"
#include "forms/controls/tab_control.h"
#include "forms/dialogs.h"
#include "forms/form.h"

// The options dialog as designed. A control's row gives its container, its place in the focus
// order, and {{left, top, width, height}, caption, tooltip}; then its design value or maximum.
class OptionsDialogLayout : public forms::Form {
 public:
  // The values are page indices and must keep the order of the captions given to sstTab. A new
  // page needs its place in both lists.
  enum Tab { kGeneralTab, kDialTab, kHourTab, kMinuteTab, kSecondTab, kInfoTab };

  // At 15 twips to the pixel the client area is 462 by 303 logical pixels.
  OptionsDialogLayout()
      : Form({.Caption = "Optionen",
              .Kind = forms::FormKind::FixedDialog,
              .ClientWidth = 6930,
              .ClientHeight = 4545}) {}

  // clang-format off
  forms::Button cmdOK{*this, 0, {{3537, 4080, 1215, 375}, "&OK",
      "Änderungen speichern und Dialogfeld schließen"}};
  // The two buttons are centred as a pair: they span 2179 to 3537 + 1215 = 4752, whose middle,
  // 3465.5, is half of the client width of 6930.
  forms::CancelButton cmdCancel{*this, 1, {{2179, 4080, 1215, 375}, "&Abbrechen",
      "Schließen ohne Speichern der Änderungen"}};
  // kInfoTab is the page selected by design, so the dialog opens on the credits unless that is
  // changed here.
  forms::TabControl sstTab{*this, 2, {{120, 120, 7095, 3855}},
      {"Allgemein", "Ziffernblatt", "Stundenzeiger", "Minutenzeiger", "Sekundenzeiger", "Info"},
      kInfoTab};
  // Shared by the eight colour buttons. It still holds the last choice when the next button is
  // clicked, so the click handler gives it a colour first.
  forms::ColorDialog cdgColor{*this, "Farbe wählen"};

  // "Allgemein"
  forms::CheckBox chkAlwaysForeground{sstTab.Page(kGeneralTab), 4, {{240, 840, 6255, 255},
      "Immer im Vordergrund anzeigen",
      "Aktivieren Sie dieses Kontrollkästchen, um das Programm immer im Vordergrund anzuzeigen."},
      forms::kUnchecked};
  // Also governs a control on another page: its Click handler enables or disables fraLineColor on
  // the dial page.
  forms::CheckBox chkLines{sstTab.Page(kGeneralTab), 5, {{240, 1200, 6255, 255},
      "Stundenmarkierungen auf dem Ziffernblatt",
      "Aktivieren Sie dieses Kontrollkästchen, um Markierungen (Striche) auf dem Ziffernblatt zu "
      "sehen."},
      forms::kChecked};

  forms::Frame fraSize{sstTab.Page(kGeneralTab), 6, {{240, 1680, 6255, 1095},
      "Größe der Uhr (in Prozent)"}};
  // The maximum of 100 makes the slider's value a percentage, which the clock applies to half of
  // the smaller side of its drawing space.
  forms::Slider sldSize{fraSize, 7, {{{120, 360, 6015, 630}, {},
      "Wählen Sie hier die prozentuale Größe der Uhr aus."}, 100}};

  forms::Frame fraBackground{sstTab.Page(kGeneralTab), 8, {{240, 2880, 6255, 735},
      "Hintergrundfarbe"}};
  forms::PictureBox picBackgroundColor{fraBackground, 9, {{120, 240, 4935, 375}, {},
      "Hier sehen Sie eine Vorschau der momentan ausgewählten Hintergrundfarbe."}};
  // Preview and button fill the frame with even margins: 120 + 4935 leaves a gap of 105 before
  // 5160, and 5160 + 975 = 6135 leaves 120 of the frame's 6255. Changing one width means moving
  // the other control.
  forms::Button cmdChangeBackgroundColor{fraBackground, 10, {{5160, 240, 975, 375}, "Än&dern",
      "Hintergrundfarbe ändern"}};

  // "Ziffernblatt"
  forms::CheckBox chkShadow{sstTab.Page(kDialTab), 11, {{240, 840, 6255, 255},
      "Schatten anzeigen",
      "Aktivieren Sie dieses Kontrollkästchen, um dem Ziffernblatt einen Schatten zu hinterlegen."},
      forms::kChecked};

  // Enabled only while chkShadow is not unchecked.
  forms::Frame fraShadowColor{sstTab.Page(kDialTab), 12, {{240, 1200, 6255, 735},
      "Schattenfarbe"}};
  // The focus numbers on this page put the button before its preview, 13 before 14, although the
  // preview is declared first. The number decides, not the order of declaration.
  forms::PictureBox picShadowColor{fraShadowColor, 14, {{120, 240, 4935, 375}, {},
      "Hier sehen Sie eine Vorschau der momentan ausgewählten Schattenfarbe."}};
  forms::Button cmdChangeShadowColor{fraShadowColor, 13, {{5160, 240, 975, 375}, "Än&dern",
      "Schattenfarbe ändern"}};

  forms::Frame fraFillColor{sstTab.Page(kDialTab), 15, {{240, 2040, 6255, 735},
      "Farbe des Ziffernblatts"}};
  forms::PictureBox picFillColor{fraFillColor, 17, {{120, 240, 4935, 375}, {},
      "Hier sehen Sie eine Vorschau der momentan ausgewählten Ziffernblattfarbe."}};
  forms::Button cmdChangeFillColor{fraFillColor, 16, {{5160, 240, 975, 375}, "Än&dern",
      "Ziffernblattfarbe ändern"}};

  // Shares its row with fraLineColor: 240 + 3015 = 3255, a gap of 105, then 3360 + 3135 = 6495,
  // the same right edge as the full-width frames above.
  forms::Frame fraBorderColor{sstTab.Page(kDialTab), 18, {{240, 2880, 3015, 735},
      "Rahmenfarbe"}};
  forms::PictureBox picBorderColor{fraBorderColor, 20, {{120, 240, 1695, 375}, {},
      "Hier sehen Sie eine Vorschau der momentan ausgewählten Rahmenfarbe."}};
  forms::Button cmdChangeBorderColor{fraBorderColor, 19, {{1920, 240, 975, 375}, "Än&dern",
      "Rahmenfarbe ändern"}};

  forms::Frame fraLineColor{sstTab.Page(kDialTab), 21, {{3360, 2880, 3135, 735},
      "Farbe der Zeitmarkierungen"}};
  // Wider by 120 than the border's preview because its frame is wider by 120; the button moves
  // along from 1920 to 2040.
  forms::PictureBox picLineColor{fraLineColor, 23, {{120, 240, 1815, 375}, {},
      "Hier sehen Sie eine Vorschau der momentan ausgewählten Markierungsfarbe."}};
  forms::Button cmdChangeLineColor{fraLineColor, 22, {{2040, 240, 975, 375}, "Än&dern",
      "Markierungsfarbe ändern"}};

  // The page that the three hands share.
  static constexpr forms::ControlLayout kColorFrame{{240, 720, 6255, 735}, "Zeigerfarbe"};
  // These constants hold no container or focus number, since those differ from page to page. An
  // edit here changes all three hand pages at once.
  static constexpr forms::ControlLayout kColorPreview{{120, 240, 4935, 375}, {},
      "Hier sehen Sie eine Vorschau der momentan ausgewählten Zeigerfarbe."};
  static constexpr forms::ControlLayout kColorButton{{5160, 240, 975, 375}, "Än&dern",
      "Zeigerfarbe ändern"};
  // The frames are stacked with gaps of 105: the colour frame ends at 720 + 735 = 1455 and this
  // one starts at 1560; it ends at 2295 and the length frame starts at 2400. A taller frame has to
  // push down those below it.
  static constexpr forms::ControlLayout kThicknessFrame{{240, 1560, 6255, 735}, "Zeigerbreite"};
  // The last number is the slider's maximum. The default thicknesses of 5, 5 and 1 lie within it.
  static constexpr forms::Slider::Layout kThicknessSlider{{{120, 240, 6015, 255}, {},
      "Wählen Sie hier die Breite des Zeigers aus."}, 10};
  static constexpr forms::ControlLayout kLengthFrame{{240, 2400, 6255, 855},
      "Zeigerlänge (in Prozent)"};
  // A maximum of 100 for a percentage; the default lengths are 50, 70 and 90.
  static constexpr forms::Slider::Layout kLengthSlider{{{120, 360, 6015, 255}, {},
      "Wählen Sie hier die Länge des Zeigers (in %) aus."}, 100};

  // "Stundenzeiger"
  forms::Frame      fraPntHourColor             {sstTab.Page(kHourTab),        24, kColorFrame};
  forms::PictureBox picPntHourColor             {fraPntHourColor,              25, kColorPreview};
  forms::Button     cmdChangePntHourColor       {fraPntHourColor,              26, kColorButton};
  forms::Frame      fraPntHourThickness         {sstTab.Page(kHourTab),        27, kThicknessFrame};
  forms::Slider     sldPntHourThickness         {fraPntHourThickness,          28, kThicknessSlider};
  forms::Frame      fraPntHourLengthPercentage  {sstTab.Page(kHourTab),        29, kLengthFrame};
  forms::Slider     sldPntHourLengthPercentage  {fraPntHourLengthPercentage,   30, kLengthSlider};

  // "Minutenzeiger"
  forms::Frame      fraPntMinuteColor           {sstTab.Page(kMinuteTab),      31, kColorFrame};
  // On this page the button comes before the preview in the focus order, 32 before 33; the hour
  // and second pages have it the other way round.
  forms::PictureBox picPntMinuteColor           {fraPntMinuteColor,            33, kColorPreview};
  forms::Button     cmdChangePntMinuteColor     {fraPntMinuteColor,            32, kColorButton};
  forms::Frame      fraPntMinuteThickness       {sstTab.Page(kMinuteTab),      34, kThicknessFrame};
  forms::Slider     sldPntMinuteThickness       {fraPntMinuteThickness,        35, kThicknessSlider};
  forms::Frame      fraPntMinuteLengthPercentage{sstTab.Page(kMinuteTab),      36, kLengthFrame};
  forms::Slider     sldPntMinuteLengthPercentage{fraPntMinuteLengthPercentage, 37, kLengthSlider};

  // "Sekundenzeiger"
  forms::Frame      fraPntSecondColor           {sstTab.Page(kSecondTab),      38, kColorFrame};
  forms::PictureBox picPntSecondColor           {fraPntSecondColor,            39, kColorPreview};
  forms::Button     cmdChangePntSecondColor     {fraPntSecondColor,            40, kColorButton};
  forms::Frame      fraPntSecondThickness       {sstTab.Page(kSecondTab),      41, kThicknessFrame};
  forms::Slider     sldPntSecondThickness       {fraPntSecondThickness,        42, kThicknessSlider};
  forms::Frame      fraPntSecondLengthPercentage{sstTab.Page(kSecondTab),      43, kLengthFrame};
  forms::Slider     sldPntSecondLengthPercentage{fraPntSecondLengthPercentage, 44, kLengthSlider};

  // "Info"
  forms::PictureBox picInfo{sstTab.Page(kInfoTab), 3, {{120, 480, 6495, 3015}}, forms::kBlack};
  // Far taller than picInfo, 22500 against 3015, so only a part shows at a time. The timer moves
  // Top into negative values to bring up the rest.
  forms::Picture picInfoContent{picInfo, 46, {{0, 0, 6435, 22500}}, "credits.png"};
  // The shortest whole interval in milliseconds. It is switched on and off with the info page, so
  // that nothing is moved while another page is in front.
  forms::IntervalTimer tmrInfo{picInfo, {.Interval = std::chrono::milliseconds(1)}};
  // The caption is a placeholder that Load replaces with the running version. The label starts 35
  // below picInfo, whose lower edge is 480 + 3015 = 3495.
  forms::Label lblVersion{sstTab.Page(kInfoTab), 45, {{120, 3530, 6495, 255}, "Version X.XX"}};
  // clang-format on
};
