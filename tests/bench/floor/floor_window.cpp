// The floor for any GTK widget: one undecorated per-pixel-alpha window that
// paints one picture, with nothing else running. process.sh sets the planet's
// start-up time, memory and idle CPU against this.
//   floor_window [PICTURE [X Y]]
#include <gtkmm/main.h>
#include <gtkmm/window.h>

#include <cstdlib>
#include <string>

namespace {

constexpr int kSide = 142;          // the planet at a quarter of its 570 px
constexpr int kLeft = 4, kTop = 7;  // the planet's own offsets (15, 27) at that zoom

class FloorWindow : public Gtk::Window {
  public:
    explicit FloorWindow(const std::string& path) {
        set_decorated(false);
        set_app_paintable(true);
        if (auto visual = get_screen()->get_rgba_visual()) {
            gtk_widget_set_visual(GTK_WIDGET(gobj()), visual->gobj());
        }
        set_default_size(kLeft + kSide, kTop + kSide);
        auto source = Cairo::ImageSurface::create_from_png(path);
        picture_ = Cairo::ImageSurface::create(Cairo::FORMAT_ARGB32, kSide, kSide);
        auto cr = Cairo::Context::create(picture_);
        cr->scale(double(kSide) / source->get_width(), double(kSide) / source->get_height());
        cr->set_source(source, 0, 0);
        cr->paint();
    }

  protected:
    bool on_draw(const Cairo::RefPtr<Cairo::Context>& cr) override {
        cr->set_operator(Cairo::OPERATOR_SOURCE);
        cr->set_source_rgba(0, 0, 0, 0);
        cr->paint();
        cr->set_operator(Cairo::OPERATOR_OVER);
        cr->set_source(picture_, kLeft, kTop);
        cr->paint();
        return true;
    }

  private:
    Cairo::RefPtr<Cairo::ImageSurface> picture_;
};

}  // namespace

int main(int argc, char** argv) {
    std::string picture = argc > 1 ? argv[1] : KELVARA_PLANET_PICTURE;
    int x = argc > 3 ? std::atoi(argv[2]) : 300;
    int y = argc > 3 ? std::atoi(argv[3]) : 200;
    Gtk::Main kit(argc, argv);
    FloorWindow window(picture);
    window.move(x, y);
    window.show();
    Gtk::Main::run(window);
}
