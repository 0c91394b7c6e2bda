/*
 * Keeps the text and selection of a single-line edit as plain data and applies keys, pastes, cuts
 * and case changes to them without a window. A key-down goes to TeclaPressionada first and, when
 * that returns true, on to PadraoTecla; characters pass through Caractere and PadraoCaractere in
 * the same way. Typing, deleting, pasting and cutting end in SubstituiSelecao, which checks
 * neither read-only nor the limit, so its callers must. The code relies on 0 <= m_inicio <= m_fim
 * <= text size, equal ends being a bare caret.
 */
#include "vbtelas/kit/ModeloEdit.h"

#include <algorithm>
#include <cctype>

#include "vbnucleo/base/QHFuncoesTexto.h"

namespace {

char Maiuscula(char c) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u >= 'a' && u <= 'z') return static_cast<char>(u - 32);
    // Windows-1252 accented letters: lower 0xE0-0xFE (not 0xF7) to 0xC0-0xDE.
    if (u >= 0xE0 && u <= 0xFE && u != 0xF7) return static_cast<char>(u - 32);
    return c;
}

char Minuscula(char c) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u >= 'A' && u <= 'Z') return static_cast<char>(u + 32);
    // 0xD7 is the multiplication sign; adding 32 would turn it into 0xF7, the division sign. A
    // letter such as 0xC9 becomes 0xE9.
    if (u >= 0xC0 && u <= 0xDE && u != 0xD7) return static_cast<char>(u + 32);
    return c;
}

}  // namespace

void ModeloEdit::SetTextoJanela(const std::string& texto) {
    m_texto = texto;
    m_inicio = m_fim = 0;
}

void ModeloEdit::SetSelecao(int inicio, int fim) {
    const int n = static_cast<int>(m_texto.size());
    // A negative end stands for the end of the text, which is how SelecionaTudo's (0, -1) covers
    // it all. On five bytes, (9, 2) becomes 2 to 5.
    if (inicio < 0) inicio = n;
    if (fim < 0) fim = n;
    inicio = std::min(inicio, n);
    fim = std::min(fim, n);
    if (inicio > fim) std::swap(inicio, fim);
    m_inicio = inicio;
    m_fim = fim;
}

std::string ModeloEdit::TextoSelecionado() const {
    return m_texto.substr(m_inicio, m_fim - m_inicio);
}

AcaoClipboard ModeloEdit::ClassificaTeclaClipboard(uint32_t tecla, bool shift, bool ctrl,
                                                   bool alt) {
    // The modifiers must match exactly, so Ctrl+Shift and Ctrl+Alt (AltGr on Windows) give
    // Nenhuma.
    if (ctrl && !shift && !alt) {
        if (tecla == 'C' || tecla == VK_INSERT) return AcaoClipboard::Copiar;
        if (tecla == 'V') return AcaoClipboard::Colar;
        if (tecla == 'X') return AcaoClipboard::Recortar;
    }
    if (shift && !ctrl && !alt) {
        if (tecla == VK_INSERT) return AcaoClipboard::Colar;
        if (tecla == VK_DELETE) return AcaoClipboard::Recortar;
    }
    return AcaoClipboard::Nenhuma;
}

void ModeloEdit::OnColar(std::string texto) {
    if (somenteDigitos) texto = SomenteDigitos(texto);
    const int resto = static_cast<int>(m_texto.size()) - (m_fim - m_inicio);
    // Selected bytes count as free space because they are replaced: with limite 5, "abcd" and two
    // bytes selected, three bytes fit. The max covers a text already over the limit, where a
    // negative count would reach resize as a huge size.
    const int espaco = std::max(0, limite - resto);
    if (static_cast<int>(texto.size()) > espaco) texto.resize(espaco);
    SubstituiSelecao(texto);
}

void ModeloEdit::Colar(const std::string& texto) {
    if (somenteLeitura) return;
    OnColar(texto);
}

bool ModeloEdit::Recortar(std::string& paraClipboard) {
    paraClipboard = TextoSelecionado();
    // A read-only edit still hands over the selected text and returns true, but keeps its own
    // text.
    if (somenteLeitura || paraClipboard.empty()) return !paraClipboard.empty();
    SubstituiSelecao("");
    return true;
}

bool ModeloEdit::TeclaPressionada(uint32_t tecla, bool shift, bool ctrl) {
    if (tecla == 'U' && ctrl) {
        const bool maiuscula = shift;
        // MudaCaixaSelecao goes straight to OnColar, past the read-only test in Colar, so that
        // test is repeated here. A conversion against the edit's own case style is skipped.
        if (!somenteLeitura && !(maiuscula && minusculas) && !(!maiuscula && maiusculas))
            MudaCaixaSelecao(maiuscula);
    }
    return true;
}

bool ModeloEdit::Caractere(uint32_t) { return true; }

void ModeloEdit::GanhaFoco(bool mouse) {
    temFoco = true;
    if (!mouse) SelecionaTudo();
}

void ModeloEdit::MudaCaixaSelecao(bool maiuscula) {
    // OnColar leaves only a caret after the inserted text, so the old ends are saved here and
    // selected again afterwards.
    const int s = m_inicio, e = m_fim;
    std::string sel = TextoSelecionado();
    for (char& c : sel) c = maiuscula ? Maiuscula(c) : Minuscula(c);
    OnColar(sel);
    SetSelecao(s, e);
}

void ModeloEdit::SubstituiSelecao(const std::string& texto) {
    m_texto.replace(m_inicio, m_fim - m_inicio, texto);
    // The sum uses the old m_inicio: replacing 1 to 3 of "abcdef" with "X" gives "aXdef" and the
    // caret at 2.
    m_inicio = m_fim = m_inicio + static_cast<int>(texto.size());
}

void ModeloEdit::PadraoTecla(uint32_t tecla, bool shift) {
    if (somenteLeitura && tecla == VK_DELETE) return;
    const int n = static_cast<int>(m_texto.size());
    switch (tecla) {
        case VK_DELETE:
            // Without a selection, the byte after the caret is selected first; at the end of the
            // text nothing is removed.
            if (m_inicio == m_fim && m_fim < n) ++m_fim;
            SubstituiSelecao("");
            break;
        case VK_LEFT:
            if (shift)
                SetSelecao(std::max(0, m_inicio - 1), m_fim);
            else if (m_inicio != m_fim)
                SetSelecao(m_inicio, m_inicio);
            else
                SetSelecao(std::max(0, m_inicio - 1), std::max(0, m_inicio - 1));
            break;
        case VK_RIGHT:
            if (shift)
                SetSelecao(m_inicio, std::min(n, m_fim + 1));
            else if (m_inicio != m_fim)
                SetSelecao(m_fim, m_fim);
            else
                SetSelecao(std::min(n, m_fim + 1), std::min(n, m_fim + 1));
            break;
        case VK_HOME:
            SetSelecao(0, shift ? m_fim : 0);
            break;
        case VK_END:
            SetSelecao(shift ? m_inicio : n, n);
            break;
        default:
            break;
    }
}

void ModeloEdit::PadraoCaractere(uint32_t caractere) {
    if (somenteLeitura) return;
    if (caractere == VK_BACK) {
        if (m_inicio == m_fim && m_inicio > 0) --m_inicio;
        SubstituiSelecao("");
        return;
    }
    if (caractere < 0x20 || caractere > 0xFF) return;
    char c = static_cast<char>(caractere);
    if (somenteDigitos && !std::isdigit(static_cast<unsigned char>(c))) return;
    if (maiusculas) c = Maiuscula(c);
    if (minusculas) c = Minuscula(c);
    // Selected bytes are subtracted, so a full edit still accepts a character typed over a
    // selection.
    if (static_cast<int>(m_texto.size()) - (m_fim - m_inicio) >= limite) return;
    SubstituiSelecao(std::string(1, c));
}
