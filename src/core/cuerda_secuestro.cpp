/*
 * Hangs a chain of physics bodies from a static bar and lets tilting swing it. New builds the bar,
 * the segments, each pinned to the one above, and the friend's round body at the end, then adds
 * two listeners. From then on the physics world owns the motion: the frame listener copies body
 * positions onto the images, and the accelerometer listener turns tilt into a sideways force.
 * Destroy undoes all of this, and New calls it first if a chain is already up.
 */
#include "core/cuerda_secuestro.h"

namespace aventura {
namespace {
constexpr const char* kImagenSegmento = "1/Escenarios/Celda/cuerda.png";
// Sizes are drawn against a 1272 x 800 reference screen.
constexpr float kAnchoReferencia = 1272, kAltoReferencia = 800;
// The step is shorter than the segment, so neighbours overlap by 50 - 35 = 15 and the rope is
// drawn without gaps.
constexpr float kAnchoSegmento = 20, kAltoSegmento = 50, kPasoSegmento = 35;
// The friend hangs this far below the bar, measured on the reference screen.
constexpr float kCaidaColega = 612.5f;
// Share of half the friend's height that his y lies below the joint: a sprite 200 high is placed
// 85 lower.
constexpr float kBajadaSprite = 0.85f;
// The rope hangs a little right of the middle of the screen.
constexpr float kDivisorX = 1.75f;
constexpr float kDensidadSegmento = 1.5f, kFriccionSegmento = 1.5f;
constexpr float kDensidadColega = 0.5f;
constexpr float kFriccionBarra = 10;
constexpr float kEmpuje = -4;
}  // namespace

cuerda_secuestro::cuerda_secuestro(plat::Platform& p, Registro& registro, plat::Group& capa,
                                   float anchoPantalla, float altoPantalla,
                                   std::function<std::shared_ptr<plat::Sprite>(IDs)> getInstanciaNPC,
                                   std::function<ObjetoPtr(IDs)> getObjetoEscenario)
    : p_(p),
      reg_(registro),
      capa_(capa),
      ancho_(anchoPantalla),
      alto_(altoPantalla),
      sx_(anchoPantalla / kAnchoReferencia),
      sy_(altoPantalla / kAltoReferencia),
      getInstanciaNPC_(std::move(getInstanciaNPC)),
      getObjetoEscenario_(std::move(getObjetoEscenario)) {}

// The listener callbacks capture this, so they must be gone before the object is. Images and
// bodies are left to Destroy.
cuerda_secuestro::~cuerda_secuestro() {
    EliminaListeners();
}

float cuerda_secuestro::AnclaColegaX() const {
    return ancho_ / kDivisorX;
}
// On an 800-high screen the bar is at -399.5 and this point at 213. The last segment's centre is
// 17 steps of 35, or 595, below the bar, so the joint falls 17.5 under that centre, still inside
// the segment's half height of 25.
float cuerda_secuestro::AnclaColegaY() const {
    return -alto_ / 2 + 0.5f + kCaidaColega * sy_;
}

void cuerda_secuestro::New() {
    if (activa_) Destroy();
    if (!p_.physics) {
        reg_.Linea("ERROR: no hay mundo fisico para la cuerda");
        return;
    }
    auto& fis = *p_.physics;
    fis.start();
    // Set before the SigueColega call below, which copies no body positions while this is false.
    activa_ = true;
    const float y0 = -alto_ / 2 + 0.5f;  // the centre line of the ceiling bar
    const float x = ancho_ / kDivisorX;

    plat::BodyDef barra{.type = plat::BodyType::Static,
                        .x = ancho_ / 2,
                        .y = y0,
                        .width = ancho_,
                        .height = 1,
                        .radius = 0,
                        .density = 1,
                        .friction = kFriccionBarra,
                        .bounce = 0};
    techo_ = fis.addBody(barra);
    barra.y = alto_ + 0.5f;
    suelo_ = fis.addBody(barra);

    // Holds the body that the next one is pinned to: the bar at first, then the newest segment, so
    // after the loop it is the end of the rope.
    int arriba = techo_;
    for (int i = 1; i <= kSegmentos; ++i) {
        float y = y0 + kPasoSegmento * sy_ * static_cast<float>(i - 1);
        auto img = plat::newImage(kImagenSegmento, kAnchoSegmento * sx_, kAltoSegmento * sy_);
        img->name = "cuerda " + std::to_string(i);
        img->x = x;
        img->y = y;
        capa_.insert(img);
        imagenes_.push_back(img);
        int seg = fis.addBody({.type = plat::BodyType::Dynamic,
                               .x = x,
                               .y = y,
                               .width = kAnchoSegmento * sx_,
                               .height = kAltoSegmento * sy_,
                               .radius = 0,
                               .density = kDensidadSegmento,
                               .friction = kFriccionSegmento,
                               .bounce = 0});
        fis.addPivotJoint(arriba, seg, x, y);
        segmentos_.push_back(seg);
        arriba = seg;
    }

    iman_ = getInstanciaNPC_ ? getInstanciaNPC_(IDs::COLEGA_CELDA) : nullptr;
    objetoColega_ = getObjetoEscenario_ ? getObjetoEscenario_(IDs::COLEGA_CELDA) : nullptr;
    if (iman_) {
        const float yJunta = AnclaColegaY();
        iman_->x = x;
        iman_->y = yJunta + kBajadaSprite * iman_->contentHeight() / 2;
        // The friend has no body yet, so colega_ is 0 and his sprite keeps the place just given;
        // this call brings the hit area to it.
        SigueColega();
        colega_ = fis.addBody({.type = plat::BodyType::Dynamic,
                               .x = iman_->x,
                               .y = iman_->y,
                               .width = 0,
                               .height = 0,
                               .radius = iman_->sheet.frameHeight / 2,
                               .density = kDensidadColega,
                               .friction = 0,
                               .bounce = 0});
        fis.addPivotJoint(arriba, colega_, x, yJunta);
    } else {
        reg_.Linea("ERROR: no encuentro al colega para colgarlo de la cuerda");
    }

    oyenteAcel_ = p_.stage.addAccelListener([this](const plat::AccelEvent& e) { onAcelerometro(e); });
    oyenteFrame_ = p_.stage.addFrameListener([this](double) { SigueColega(); });
}

void cuerda_secuestro::onAcelerometro(const plat::AccelEvent& e) {
    if (!activa_ || !p_.physics) return;
    auto& fis = *p_.physics;
    // In landscape the device's y axis lies across the screen.
    float f = kEmpuje * sx_ * e.yGravity;
    if (f == 0) return;
    // Without a friend the force is applied at the point where his joint would have been.
    float px = ancho_ / kDivisorX, py = AnclaColegaY();
    if (colega_) {
        auto c = fis.state(colega_);
        px = c.x;
        py = c.y;
        fis.applyForce(colega_, f, 0, px, py);
    }
    // Every segment is pushed at the friend's centre, not its own.
    for (int seg : segmentos_) fis.applyForce(seg, f, 0, px, py);
}

void cuerda_secuestro::SigueColega() {
    if (activa_ && p_.physics) {
        auto& fis = *p_.physics;
        // New fills both vectors in step, so one index names a segment and its picture.
        for (std::size_t i = 0; i < segmentos_.size() && i < imagenes_.size(); ++i) {
            auto s = fis.state(segmentos_[i]);
            imagenes_[i]->x = s.x;
            imagenes_[i]->y = s.y;
            imagenes_[i]->rotation = s.rotation;
        }
        if (iman_ && colega_) {
            auto s = fis.state(colega_);
            iman_->x = s.x;
            iman_->y = s.y;
            iman_->rotation = s.rotation;
        }
    }
    // The hit area is moved so that its centre lies on the friend's, whatever its anchor.
    if (iman_ && objetoColega_ && objetoColega_->vista) {
        auto b = objetoColega_->vista->contentBounds();
        float sxp = 0, syp = 0;
        iman_->screenPosition(sxp, syp);
        // A relative shift: with bounds from 100 to 140 and the friend at 150, the view moves by
        // 150 - 120 = 30.
        objetoColega_->vista->x += sxp - (b.xMin + b.xMax) / 2;
        objetoColega_->vista->y += syp - (b.yMin + b.yMax) / 2;
    }
}

void cuerda_secuestro::EliminaListeners() {
    p_.stage.removeListener(oyenteAcel_);
    p_.stage.removeListener(oyenteFrame_);
    // Emptied so that the destructor, running after Destroy, does not pass the old handles again.
    oyenteAcel_ = {};
    oyenteFrame_ = {};
}

void cuerda_secuestro::Destroy() {
    if (!activa_) return;
    // Listeners go first, so no later reading or frame reaches bodies that are being removed.
    EliminaListeners();
    for (auto& img : imagenes_) img->removeSelf();
    imagenes_.clear();
    segmentos_.clear();
    techo_ = suelo_ = colega_ = 0;
    // Stopping the world removes every body and joint that is left.
    if (p_.physics) p_.physics->stop();
    // Only the references are dropped; the sprite and the scene object are not removed from the
    // display here.
    iman_.reset();
    objetoColega_.reset();
    activa_ = false;
}

}  // namespace aventura
