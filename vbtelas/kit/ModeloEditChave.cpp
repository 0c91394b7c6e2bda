/*
 * Runs the life of a typed key: a change marks the text Alterado, and ValidaValor later settles it
 * as Encontrado, NaoEncontrado or Vazio. With a label attached this happens as soon as SetText
 * stores a text; without one it waits for the focus to leave. The subclass hooks supply the
 * lookup, the existence test and the label. During a lookup m_consultando is set, so a focus loss
 * it causes is neither validated nor reported to the parent.
 */
#include "vbtelas/kit/ModeloEditChave.h"

#include <strings.h>

namespace {

constexpr const char* kMascaraCurta = "######-######";
constexpr const char* kMascaraLonga = "########-######";

std::string Apara(const std::string& t) {
    const auto i = t.find_first_not_of(" \t");
    if (i == std::string::npos) return {};
    return t.substr(i, t.find_last_not_of(" \t") - i + 1);
}

bool IguaisSemCaixa(const std::string& a, const std::string& b) {
    return a.size() == b.size() && strncasecmp(a.c_str(), b.c_str(), a.size()) == 0;
}

}  // namespace

ModeloEditChave::ModeloEditChave() { ModeloEditMascara::SetMascara(kMascaraCurta); }

std::string ModeloEditChave::GetTextoDefault() const {
    // Only the short mode has a default text, "000000-000000"; the other modes return an empty
    // string.
    if (m_modo != 0) return {};
    std::string t = m_mascara;
    for (char& c : t)
        if (c == '#') c = '0';
    return t;
}

long ModeloEditChave::OnInicializa() {
    m_chaveAtual = 0;
    SetModoAtual(0);
    UpdateMascara(true);
    m_usaBarras = false;
    return 0;
}

void ModeloEditChave::SetText(const std::string& texto) {
    ModeloEditMascara::SetText(texto);
    m_estado = Alterado;
    SetStaticText();
}

void ModeloEditChave::SetModoAtual(uint8_t modo) {
    m_modo = modo;
    // Mode 1 has no mask of its own here and keeps the current one. The mask must be in place
    // before the limit (13 short, 15 long) and the default text are derived from it.
    if (modo == 0) ModeloEditMascara::SetMascara(kMascaraCurta);
    if (modo == 2) ModeloEditMascara::SetMascara(kMascaraLonga);
    limite = static_cast<int>(m_mascara.size());
    SetText(GetTextoDefault());
}

void ModeloEditChave::UpdateMascara(bool comLimite) {
    if (m_modo != 0 && m_modo != 2) return;
    ModeloEditMascara::SetMascara(m_modo == 0 ? kMascaraCurta : kMascaraLonga);
    if (comLimite) limite = static_cast<int>(m_mascara.size());
}

void ModeloEditChave::SetStaticText() {
    if (!m_idRotulo) return;
    // Validation sets a new state, so repeated calls do not run Existe again until the text
    // changes.
    if (m_estado == Alterado) ValidaValor();
    std::string t = GetStaticText();
    if (t != m_textoRotulo) m_textoRotulo = t;
}

bool ModeloEditChave::FazConsulta() {
    const std::string antes = Apara(m_texto);
    OnConsulta();
    const std::string depois = Apara(m_texto);
    m_consultando = false;
    SetStaticText();
    // Both texts are trimmed and compared without case, so choosing the same key again returns
    // false.
    return !IguaisSemCaixa(antes, depois);
}

bool ModeloEditChave::ValidaValor() {
    // A found key is accepted without another lookup, which is why each change must reset the
    // state to Alterado.
    if (m_estado == Encontrado) return true;
    m_estado = NaoEncontrado;
    // An untouched short key counts as empty. In the long mode the default is an empty string, so
    // "00000000-000000" goes on to Existe.
    if (m_texto.empty() || IguaisSemCaixa(m_texto, GetTextoDefault())) {
        m_estado = Vazio;
        return true;
    }
    if (Existe(m_texto)) {
        m_estado = Encontrado;
        return true;
    }
    return false;
}

bool ModeloEditChave::TeclaPressionada(uint32_t tecla, bool shift, bool ctrl) {
    if (tecla == VK_F11 && m_usaBarras) {
        SetChave(0);
        // F11 switches between short key and barcode; from the long mode it returns to the short
        // key.
        SetModoAtual(m_modo == 0 ? 1 : 0);
    } else if (tecla == VK_F4) {
        m_consultando = true;
        FazConsulta();
        m_consultando = false;
    }
    // Taken after the F4 and F11 branches, so a text they wrote does not overwrite the state they
    // left.
    const std::string antes = m_texto;
    const bool padrao = ModeloEditMascara::TeclaPressionada(tecla, shift, ctrl);
    if (m_texto != antes) m_estado = Alterado;
    return padrao;
}

bool ModeloEditChave::Caractere(uint32_t caractere) {
    const std::string antes = m_texto;
    const bool padrao = ModeloEditMascara::Caractere(caractere);
    if (m_texto != antes) m_estado = Alterado;
    return padrao;
}

bool ModeloEditChave::DuploClique() {
    m_consultando = true;
    const bool mudou = FazConsulta();
    m_consultando = false;
    return mudou;
}

ResultadoFoco ModeloEditChave::PerdeFoco(DestinoFoco, bool) {
    temFoco = false;
    ResultadoFoco r;
    if (m_consultando) {
        r.avisaPai = false;
        return r;
    }
    if (!m_texto.empty()) {
        // A refused key shows its message and keeps the focus with the text selected, and the
        // parent is not told.
        if (m_estado != Encontrado && !ValidaValor()) {
            MandaMensagem();
            SetStaticText();
            r.manterFoco = true;
            r.avisaPai = false;
            SelecionaTudo();
            return r;
        }
        SetStaticText();
        return r;
    }
    m_estado = Vazio;
    if (m_idRotulo) m_textoRotulo = GetStaticText();
    return r;
}
