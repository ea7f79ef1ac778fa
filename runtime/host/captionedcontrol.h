#pragma once

#include "runtime/host/windowedcontrol.h"

#include <QGroupBox>
#include <QString>
#include <type_traits>

namespace rt {

// A windowed control whose Caption is its widget's text, or a frame's title. Setting the
// caption it already has repaints nothing. Each control class declares Caption as its
// property (moc does not read this template).
template <class Base>
class CaptionedControl : public WindowedControl<Base> {
public:
    using WindowedControl<Base>::WindowedControl;

    QString Caption() const
    {
        this->touch();
        return shownCaption();
    }
    void setCaption(const QString& caption)
    {
        this->touch();
        if (caption != shownCaption())
            showCaption(caption);
    }

protected:
    // Used by the form description only: the caption without loading the form.
    void describeCaption(const QString& caption) { showCaption(caption); }

private:
    static constexpr bool titled = std::is_base_of_v<QGroupBox, Base>;

    QString shownCaption() const
    {
        if constexpr (titled)
            return this->title();
        else
            return this->text();
    }
    void showCaption(const QString& caption)
    {
        if constexpr (titled)
            this->setTitle(caption);
        else
            Base::setText(caption);
    }
};

} // namespace rt
