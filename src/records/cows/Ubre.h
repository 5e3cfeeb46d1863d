#pragma once
#include <QLabel>
#include <QWidget>
#include <array>

// The udder drawing of the mastitis tab: an outline with four teats in two
// rows (1 top left, 2 top right, 3 bottom left, 4 bottom right), each
// carrying the mark of a lost quarter.
class Ubre : public QWidget {
public:
    explicit Ubre(QWidget* padre);
    QLabel* marca(int cuarto) const { return marcas_.at(static_cast<size_t>(cuarto)); }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    std::array<QLabel*, 5> marcas_{};  // 1 to 4
};
