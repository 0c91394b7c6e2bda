/*
 * Keeps one screen's shortcut list and converts shortcuts to and from the text in button captions.
 * The list is filled through the data facade, while the modifier keys come from a single reader
 * shared by all screens and guarded by a mutex.
 */
#include "vbnucleo/acesso/QHControleComandosBase.h"

#include <mutex>
#include <utility>

namespace {

std::mutex g_mutexLeitor;
std::function<uint8_t()> g_leitorModificadores;

}  // namespace

std::string TextoAtalho(uint8_t tecla, uint8_t modificador) {
    std::string texto;
    if (modificador & MODIFICADOR_CTRL) texto += "Ctrl+";
    if (modificador & MODIFICADOR_SHIFT) texto += "Shift+";
    if (modificador & MODIFICADOR_ALT) texto += "Alt+";
    // Key codes 112 to 123 are F1 to F12: 113 - 111 gives "F2". Letters and digits have their
    // ASCII code as key code.
    if (tecla >= 112 && tecla <= 123)
        texto += "F" + std::to_string(tecla - 111);
    else if ((tecla >= 'A' && tecla <= 'Z') || (tecla >= '0' && tecla <= '9'))
        texto += static_cast<char>(tecla);
    return texto;
}

CQHControleComandosBase::CQHControleComandosBase(const CQHControleComandosBase& outro)
    : CQHBaseParaRotinas(outro), m_tela(outro.m_tela), m_atalhos(outro.m_atalhos) {}

CQHControleComandosBase& CQHControleComandosBase::operator=(const CQHControleComandosBase& outro) {
    if (this != &outro) {
        CQHBaseParaRotinas::operator=(outro);
        m_tela = outro.m_tela;
        m_atalhos = outro.m_atalhos;
    }
    return *this;
}

CQHControleComandosBase::~CQHControleComandosBase() {
    if (EstaInicializado()) Finaliza();
    m_atalhos.RemoveTodos();
}

long CQHControleComandosBase::CarregaAtalhos() {
    // Emptied before the search, so the previous shortcuts are gone even when the facade fails.
    m_atalhos.RemoveTodos();
    long status = GetConexoes()->BuscaAtalhos(m_tela, &m_atalhos);
    return status < 0 ? status : 0;
}

uint8_t CQHControleComandosBase::GetModificadores() {
    // The reader is copied under the lock and called outside it, so a reader that itself installs
    // another one does not deadlock.
    std::function<uint8_t()> leitor;
    {
        std::lock_guard<std::mutex> trava(g_mutexLeitor);
        leitor = g_leitorModificadores;
    }
    return leitor ? leitor() : 0;
}

void CQHControleComandosBase::DefineLeitorModificadores(std::function<uint8_t()> leitor) {
    std::lock_guard<std::mutex> trava(g_mutexLeitor);
    g_leitorModificadores = std::move(leitor);
}

void CQHControleComandosBase::SetStringAtalho(BotaoComando* botao, const CQHDadosAtalho& atalho) {
    if (!botao || !botao->EhBotaoComando() || atalho.GetMostraAtalho() == 0) return;
    std::string texto = TextoAtalho(atalho.GetTecla(), atalho.GetModificador());
    if (texto.empty()) return;
    botao->SetTexto(botao->GetTexto() + " (" + texto + ")");
}

void CQHControleComandosBase::RemoveStringAtalho(BotaoComando* botao) {
    if (!botao || !botao->EhBotaoComando()) return;
    std::string texto = botao->GetTexto();
    // In "Gravar (F2)" the last "(" is at 7, so the first 6 characters stay. A caption that begins
    // with its only "(" becomes empty.
    std::size_t abre = texto.rfind('(');
    if (abre == std::string::npos) return;
    // The character before "(" (the blank of the suffix) goes too.
    botao->SetTexto(texto.substr(0, abre == 0 ? 0 : abre - 1));
}
