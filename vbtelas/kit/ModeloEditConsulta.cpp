/*
 * Keeps a lookup edit's text, validation state and label in step. Typing, pasting and cutting mark
 * the text Alterado; ValidaValor settles that into Encontrado, NaoEncontrado or Vazio with the
 * help of Existe, and PerdeFoco uses the answer to let the focus go or hold it. F4 and a double
 * click both go through FazConsulta, with m_consultando set so that focus lost to the dialog
 * checks nothing. The label text comes from GetStaticText and is refreshed only when a label id is
 * set.
 */
#include "vbtelas/kit/ModeloEditConsulta.h"

#include <strings.h>

#include "plataforma/TiposWin.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbtelas/kit/FabricaTelas.h"

namespace {

std::string Apara(const std::string& t) {
    const auto i = t.find_first_not_of(" \t");
    if (i == std::string::npos) return {};
    return t.substr(i, t.find_last_not_of(" \t") - i + 1);
}

// Without the size test, strncasecmp over a.size() characters would take C1 and c12 as equal.
bool IguaisSemCaixa(const std::string& a, const std::string& b) {
    return a.size() == b.size() && strncasecmp(a.c_str(), b.c_str(), a.size()) == 0;
}

}  // namespace

ModeloEditConsulta::~ModeloEditConsulta() { Finaliza(); }

long ModeloEditConsulta::OnInicializa() {
    m_estado = Vazio;
    m_consultando = false;
    limite = LimiteTexto();
    return 0;
}

void ModeloEditConsulta::SetText(const std::string& texto) {
    SetTextoJanela(texto);
    m_estado = Alterado;
    SetStaticText();
}

void ModeloEditConsulta::SetStaticText() {
    if (!m_idRotulo) return;
    // ValidaValor leaves a state other than Alterado behind, so refreshing the label again does
    // not validate the same text twice.
    if (m_estado == Alterado) ValidaValor();
    std::string t = GetStaticText();
    if (t != m_textoRotulo) m_textoRotulo = std::move(t);
}

bool ModeloEditConsulta::FazConsulta() {
    if (somenteLeitura) return false;
    // Blanks at the ends and case do not count as a change: going from "C12 " to "c12" returns
    // false.
    const std::string antes = Apara(m_texto);
    OnConsulta();
    const std::string depois = Apara(m_texto);
    m_consultando = false;
    SetStaticText();
    return !IguaisSemCaixa(antes, depois);
}

bool ModeloEditConsulta::ValidaValor() {
    if (m_estado == Encontrado) return true;
    // Set before the tests, so a failed find needs no branch of its own; an empty text counts as
    // valid and does not reach Existe.
    m_estado = NaoEncontrado;
    if (m_texto.empty()) {
        m_estado = Vazio;
        return true;
    }
    if (Existe(m_texto)) {
        m_estado = Encontrado;
        return true;
    }
    return false;
}

bool ModeloEditConsulta::TeclaPressionada(uint32_t tecla, bool shift, bool ctrl) {
    m_mudouNaConsulta = false;
    if (tecla == VK_F4) {
        m_consultando = true;
        m_mudouNaConsulta = FazConsulta();
        m_consultando = false;
    }
    // Taken after the lookup: a code put in by F4 must not look like typing, or its Encontrado
    // state would fall back to Alterado.
    const std::string antes = m_texto;
    const bool padrao = ModeloEdit::TeclaPressionada(tecla, shift, ctrl);
    if (m_texto != antes) m_estado = Alterado;
    return padrao;
}

bool ModeloEditConsulta::Caractere(uint32_t caractere) {
    const std::string antes = m_texto;
    const bool padrao = ModeloEdit::Caractere(caractere);
    if (m_texto != antes) m_estado = Alterado;
    return padrao;
}

void ModeloEditConsulta::OnColar(std::string texto) {
    const std::string antes = m_texto;
    ModeloEdit::OnColar(std::move(texto));
    if (m_texto != antes) m_estado = Alterado;
}

bool ModeloEditConsulta::Recortar(std::string& paraClipboard) {
    const bool r = ModeloEdit::Recortar(paraClipboard);
    if (r) m_estado = Alterado;
    return r;
}

bool ModeloEditConsulta::DuploClique() {
    m_consultando = true;
    const bool mudou = FazConsulta();
    m_consultando = false;
    return mudou;
}

void ModeloEditConsulta::GanhaFoco(bool) {
    temFoco = true;
    SelecionaTudo();
}

ResultadoFoco ModeloEditConsulta::PerdeFoco(DestinoFoco destino, bool) {
    temFoco = false;
    ResultadoFoco r;
    if (m_consultando || destino == DestinoFoco::Nenhum) {
        r.avisaPai = false;
        return r;
    }
    if (m_texto.empty()) {
        m_estado = Vazio;
        if (m_idRotulo) m_textoRotulo = GetStaticText();
        return r;
    }
    // The state is left as it is, so a changed text is still checked at the next move to another
    // control.
    if (destino == DestinoFoco::Pai) return r;
    if (m_estado == Encontrado || ValidaValor()) {
        SetStaticText();
        return r;
    }
    if (!estaVisivel || estaVisivel())
        MandaMensagem();
    else if (mostraPasta)
        mostraPasta();
    SetStaticText();
    r.manterFoco = true;
    r.avisaPai = false;
    SelecionaTudo();
    return r;
}

void ModeloEditConsulta::ReportaFalha(long status, int32_t numero, const char* fonte,
                                      int32_t linha) {
    ReportaErroFatal(static_cast<uint32_t>(status), numero,
                     static_cast<int32_t>(GetConexoes()->GetUltimoErro()->GetCodigoServidor()),
                     fonte, linha, __DATE__);
}

int ModeloEditConsulta::AbreConsulta(uint32_t idDialogo, ConsultaTela& consulta) {
    ContextoTela contexto;
    contexto.empresa = GetEmpresa();
    contexto.usuario = GetUsuario();
    contexto.sessao = GetNumeroSessao();
    contexto.conexoes = GetConexoes();
    contexto.consulta = &consulta;
    const auto r = CFabricaTelas::Abre(idDialogo, contexto);
    if (!r) return 0;
    if (*r < 0) ReportaErroFatal(static_cast<uint32_t>(*r), 349097, 1151, "QHDialogEx", 49, __DATE__);
    return *r;
}
