#pragma once
// A window built from its design table. It scales the whole design by one factor: a window that
// opens maximised fits its design area into the screen; other windows take the factor given.
#include "controls.h"
#include "errors.h"
#include "picturebox.h"

#include <array>
#include <map>
#include <memory>
#include <QWidget>
#include <span>

namespace forms {

enum class Placement { Maximised, CentredOnScreen, AtDesignPosition };

struct FormDesign {
    std::string_view name;
    std::string_view caption;
    double width, height;                 // the outer size in twips
    double areaWidth = 0, areaHeight = 0; // the design area to fit when maximised (twips)
    Colour back{224, 224, 224};
    Placement placement = Placement::CentredOnScreen;
    bool controlBox = true;  // false: no close, minimise or maximise button
    bool titleBar = true;    // false: no title bar at all
    bool toolWindow = false; // small caption bar, not resizable, not in the task bar
    bool inTaskBar = true;
    double left = 0, top = 0; // twips, for AtDesignPosition
};

class Form : public QWidget {
  public:
    Form(const FormDesign& design, std::span<const ControlDesign> controls, double factor = 1.0);
    ~Form() override;

    std::string caption() const { return caption_; }
    void setCaption(const std::string& text);

    Control& control(std::string_view name) const;
    Label& label(std::string_view name) const { return as<Label>(name); }
    TextBox& textBox(std::string_view name) const { return as<TextBox>(name); }
    Button& button(std::string_view name) const { return as<Button>(name); }
    OptionButton& option(std::string_view name) const { return as<OptionButton>(name); }
    Frame& frame(std::string_view name) const { return as<Frame>(name); }
    Image& image(std::string_view name) const { return as<Image>(name); }
    PictureBox& pictureBox(std::string_view name) const { return as<PictureBox>(name); }

    const Scale& scale() const { return scale_; }
    // Shows the window as its design says: maximised, centred or at its design position.
    void showAsDesigned();
    // While the window is hidden: gives it the size showAsDesigned will give it and places and
    // prepares and polishes its controls there, so that showing it finds its fonts loaded and its
    // pictures' copies made.
    void prepareAsDesigned();
    // Moves the window to a place on the screen given in twips.
    void moveTo(double leftTwips, double topTwips);
    // The picture under the design, at the design's scale. Its offset() is where its top left lies
    // from the design area's top left, in its own pixels: a picture drawn past the design on every
    // side gives a negative one, and covers a screen of another shape. Margins it does not reach
    // carry on its edges. One of at most 256 colours is kept with its palette.
    void setBackgroundPicture(const QImage& picture);
    const QImage& backgroundPicture() const { return background_; }

    // The parts of the window that a message box should leave in sight, in the window's pixels.
    virtual std::vector<QRect> dialogKeepClear() const { return {}; }

    // The mouse moved over the window's own surface (not over one of its controls).
    std::function<void()> onMouseMove;

  protected:
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void moveEvent(QMoveEvent* e) override;

  private:
    template <class T> T& as(std::string_view name) const {
        auto* c = dynamic_cast<T*>(&control(name));
        if (!c)
            throw prijslab::Fout("Het venster " + name_ + " heeft geen besturing " +
                                 std::string(name) + " van deze soort.");
        return *c;
    }
    void rescale();
    void takeScreen();
    void placeRestored();
    void makeMargins();

    std::string name_, caption_;
    FormDesign design_;
    Scale scale_;
    QImage background_;
    std::array<QPixmap, 9> margins_; // the pieces around the picture; [4] stays empty
    bool marginsMade_ = false;       // made at the first paint that shows a margin
    bool restoring_ = false;         // restored from maximised, until placed again
    std::vector<std::unique_ptr<Control>> controls_;
    std::map<std::string, Control*, std::less<>> byName_;
};

} // namespace forms
