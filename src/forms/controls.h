#pragma once
// The controls of a window, with the properties and events that the program's handlers use.
// Each keeps its design geometry in twips; the window converts to pixels when it scales.
#include "design.h"
#include "picture.h"
#include "twips.h"

#include <functional>
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <span>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QGroupBox;

namespace forms {

class Label;

QColor toQColor(Colour c);
// A font for the screen: the design's points at 96 dots an inch, times the scale factor, rounded
// down to whole pixels and without hinting, so that a text grows no wider than its width at the
// design size times the factor (controls shrink the font where a caption still would not fit).
QFont screenFont(const Font& f, double factor);
// The font made smaller, a pixel at a time where need be, until the text is no wider than room.
QFont fittedFont(QFont font, const QString& text, double roomPx);
// Width in twips of a text in a design font at the design size (what an auto-size label takes).
double textWidthTwips(const Font& f, const std::string& text);
// Loads the fonts that the captions of a design take at a scale (and at the design size, where a
// label sizes itself to its caption), so that a window made from it finds them loaded: for the
// time the program waits on something else.
void preloadFonts(std::span<const ControlDesign> controls, double factor);

class Control {
  public:
    Control(const ControlDesign& d, QWidget* widget);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& name() const { return name_; }
    QWidget* widget() const { return widget_; }
    Kind kind() const { return kind_; }

    double left() const { return left_; }
    double top() const { return top_; }
    double width() const { return width_; }
    double height() const { return height_; }
    void setLeft(double twips);

    // The control's own Visible flag (true also while its window is hidden).
    bool visible() const { return visible_; }
    void setVisible(bool v);
    bool enabled() const { return enabled_; }
    void setEnabled(bool e);
    void setToolTip(const std::string& tip);
    // A screen reader names the control after the labels in front of it (an answer box after
    // its question), and follows their captions when they change. The words before and after
    // go around the captions (a unit the labels leave to a sign beside the box).
    void nameAfter(std::vector<Label*> labels, std::string before = {}, std::string after = {});
    // What a screen reader says after the name, as plain text.
    void setDescription(const std::string& text);
    void setMouseCursor(const QCursor& cursor);
    void setFocus();

    const Font& font() const { return font_; }
    void setFontSize(double points);

    // Places the widget for the window's current scale (frames place their children).
    virtual void applyScale(const Scale& s);
    // Makes ahead, while the window is hidden, what showing it at its size would make.
    virtual void prepareShowing() {}

    std::function<void()> onClick;

  protected:
    virtual void fontChanged() {}
    Scale scale_;
    Font font_;

  private:
    friend class Label;
    void updateAccessibleName();

    std::string name_;
    Kind kind_;
    QWidget* widget_;
    double left_, top_, width_, height_;
    bool visible_, enabled_;
    // Icons have no caption: their tooltip says what they do.
    bool namedByToolTip_ = false;
    std::vector<Label*> nameLabels_;
    std::string nameBefore_, nameAfter_;
};

class Label : public Control {
  public:
    Label(const ControlDesign& d, QWidget* parent);
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& text);
    void applyScale(const Scale& s) override;
    QLabel* label() const;

    // The room the caption has in one line, in pixels at the current scale.
    double captionRoom() const;

  protected:
    void fontChanged() override;

  private:
    void fit();
    void sizeToCaption();
    friend class Control;
    void fitFont();
    std::string caption_;
    std::vector<Control*> names_; // controls that a screen reader names after this label
    bool autoSize_;
    bool wraps_;
    bool rightAligned_ = false;
};

class TextBox : public Control {
  public:
    TextBox(const ControlDesign& d, QWidget* parent);
    std::string text() const;
    // Raises Change when the text differs from what the box holds.
    void setText(const std::string& text);
    int maxLength() const { return maxLength_; }
    void setMaxLength(int characters);

    std::function<void()> onChange;
    std::function<void()> onMouseMove;
    // Enter or Return pressed in the box.
    std::function<void()> onEnter;

  private:
    QLineEdit* line_ = nullptr;
    QPlainTextEdit* multi_ = nullptr;
    class MaxLengthValidator* validator_ = nullptr;
    int maxLength_;
};

// A push button. Enter presses it as Space does, and it shows a dotted ring while it has the focus.
class Button : public Control {
  public:
    Button(const ControlDesign& d, QWidget* parent);
    // A caption wider than the button is broken into lines at its spaces.
    void applyScale(const Scale& s) override;
    // The room the caption has inside the button's edges, in pixels at the current scale.
    double captionRoom() const;

  private:
    std::string caption_;
};

class OptionButton : public Control {
  public:
    OptionButton(const ControlDesign& d, QWidget* parent);
    bool value() const;
    void setValue(bool chosen);
    void applyScale(const Scale& s) override;
    QRadioButton* radio() const;
    double captionRoom() const;
};

class Frame : public Control {
  public:
    Frame(const ControlDesign& d, QWidget* parent);
    void add(Control* child) { children_.push_back(child); }
    void applyScale(const Scale& s) override;
    double captionRoom() const;

  private:
    std::vector<Control*> children_;
};

// A picture that fills its control. Besides the picture it keeps only the copy it shows, at the
// size it shows it in device pixels, and makes that copy again when the size changes (the window
// scaled, or moved to a screen of another pixel ratio).
// A picture with a click handler is a button to a screen reader, named by its tooltip, and
// pressing it there clicks it once the screen reader has its answer.
class Image : public Control {
  public:
    Image(const ControlDesign& d, QWidget* parent);
    ~Image() override;
    // A click as the pupil's: nothing while the image is disabled or has no handler.
    void click();
    // Tab reaches the image, which then shows a dotted ring; Enter and Space click it. A mouse
    // click gives it no focus, so the ring shows for the keyboard only.
    void setTabStop(bool on);
    // A button that stays pressed or not, as a screen reader sees it (music on or off).
    void setCheckable(bool on);
    bool checkable() const { return checkable_; }
    bool checked() const { return checked_; }
    void setChecked(bool on);
    const Picture& picture() const;
    void setPicture(const Picture& p);
    // The copy on the screen; null until the control has been shown, or prepared, at a size.
    const QPixmap& shown() const;
    void prepareShowing() override;

  private:
    QPointer<QWidget> alive_;
    bool checkable_ = false, checked_ = false;
};

// A filled rectangle or a line: decoration that counts as the window's own surface.
class Shape : public Control {
  public:
    Shape(const ControlDesign& d, QWidget* parent);
    void applyScale(const Scale& s) override;
};

class Timer {
  public:
    Timer(int intervalMs, bool enabled);
    int interval() const { return timer_.interval(); }
    void setInterval(int ms) { timer_.setInterval(ms); }
    bool enabled() const { return timer_.isActive(); }
    // Milliseconds until it fires; -1 when it is off.
    int remainingTime() const { return timer_.remainingTime(); }
    void setEnabled(bool e);
    std::function<void()> onTimer;

  private:
    QTimer timer_;
};

} // namespace forms
