/*
 * Keeps a text aligned, position by position, with a mask of placeholders and literals. Typed
 * characters and keys enter through ProcessKeys, which returns true when the default edit handling
 * should still run and false when the key was dealt with or refused here. With the mask shown, a
 * cleared text has the mask's full length with fillers and typing overwrites it; with the mask
 * hidden, the text grows from its end. The text setters record in m_segueMascara whether the text
 * counts as following the mask, and while it does not, the next character or movement key clears
 * it first.
 */
#include "vbtelas/kit/ModeloEditMascara.h"

#include <algorithm>
#include <cctype>

#include "vbnucleo/base/QHFuncoesTexto.h"

namespace {

// The letters-only placeholder. It lies above 0x7F, the last character CaractereValido accepts, so
// it cannot be confused with a typed one.
constexpr char kLetra = '\x95';

bool EhDigito(uint32_t c) { return c >= '0' && c <= '9'; }
bool EhLetra(uint32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

bool ModeloEditMascara::EhMarcador(char m) {
    return m == '#' || m == '$' || m == '?' || m == kLetra || m == '@';
}

char ModeloEditMascara::Preenchimento(char m) { return (m == '#' || m == '$') ? '0' : ' '; }

std::string ModeloEditMascara::ConverteMascara(const std::string& mascaraDigitacao) {
    std::string r = mascaraDigitacao;
    // Digits become digit placeholders, so "99/99" turns into "##/##" and a mask given this way
    // cannot hold a literal digit. Characters not converted here, '#' and '@' among them, pass
    // through as they are.
    for (char& c : r) {
        if (c >= '0' && c <= '9')
            c = '#';
        else if (c == 'a')
            c = '?';
        else if (c == 'z')
            c = kLetra;
    }
    return r;
}

int ModeloEditMascara::CaractereValido(const std::string& mascara, int posicao, uint32_t c) {
    if (posicao < 0 || posicao >= static_cast<int>(mascara.size())) return 0;
    // This test comes before the mask is consulted, so control characters and accented letters are
    // refused even at '@'.
    if (c < 0x20 || c > 0x7F) return 0;
    const char m = mascara[posicao];
    switch (m) {
        case '#':
        case '$':
            return EhDigito(c) ? 1 : 0;
        case '?':
            return (EhDigito(c) || EhLetra(c)) ? 1 : 0;
        case kLetra:
            return EhLetra(c) ? 1 : 0;
        case '@':
            return 1;
        default:
            // A literal accepts just itself. The cast keeps a mask character above 0x7F from
            // turning into a huge number when char is signed.
            return static_cast<unsigned char>(m) == c ? 1 : 0;
    }
}

void ModeloEditMascara::SetMascara(int tipoCritica, const std::string& mascara, int mostrar) {
    // A kind other than 1 or 2 leaves no validator, and VerificaDigito then accepts everything.
    m_critica.reset();
    if (tipoCritica == 1) m_critica = std::make_unique<CCriticaCGC>();
    if (tipoCritica == 2) m_critica = std::make_unique<CCriticaCPF>();
    m_tipoCritica = tipoCritica;
    // The option has to be set before the mask, because SetMascaraEx reads it to decide whether to
    // show the blank mask.
    SetOptions(MASCARA_MOSTRAR, mostrar == 1 ? MASCARA_MOSTRAR : 0);
    SetMascara(mascara);
}

void ModeloEditMascara::SetMascara(const std::string& mascara) {
    SetMascaraEx(ConverteMascara(mascara));
}

void ModeloEditMascara::SetMascaraEx(const std::string& mascaraInterna) {
    m_mascara = mascaraInterna;
    // Only an empty text is replaced by the blank mask; a text already there stays, even if it
    // does not fit the new mask.
    if (janelaExiste && MostraMascara() && m_texto.empty()) ApagaConteudo();
}

void ModeloEditMascara::ApagaConteudo() {
    std::string t;
    // "##/##/####" gives "00/00/0000"; with the mask hidden the cleared text is empty.
    if (MostraMascara())
        for (char m : m_mascara) t += EhMarcador(m) ? Preenchimento(m) : m;
    SetTextoJanela(t);
    m_segueMascara = true;
}

// Does not compare the text with the mask, unlike SetTextTestando, and still marks it as
// following.
void ModeloEditMascara::SetText(const std::string& texto) {
    if (texto.empty())
        ApagaConteudo();
    else
        SetTextoJanela(texto);
    m_segueMascara = true;
}

void ModeloEditMascara::SetTextEx(const std::string& texto) {
    std::string r;
    size_t k = 0;
    for (size_t i = 0; i < m_mascara.size(); ++i) {
        const char m = m_mascara[i];
        // With the mask hidden the result ends with the given characters: "1205" in "##/##/####"
        // gives "12/05", with no slash after it.
        if (!MostraMascara() && k >= texto.size()) break;
        if (!EhMarcador(m)) {
            r += m;
            continue;
        }
        // A character that does not fit is tried again at the next placeholder.
        if (k < texto.size() &&
            CaractereValido(static_cast<int>(i), static_cast<unsigned char>(texto[k])))
            r += texto[k++];
    }
    SetTextoJanela(r);
    m_segueMascara = true;
}

// Drops the literals by position, so "12/05/2015" gives "12052015". The shorter of text and mask
// sets the end, which keeps both indexes in range.
std::string ModeloEditMascara::GetTextEx() const {
    std::string r;
    const size_t n = std::min(m_texto.size(), m_mascara.size());
    for (size_t i = 0; i < n; ++i)
        if (EhMarcador(m_mascara[i])) r += m_texto[i];
    return r;
}

void ModeloEditMascara::SetTextTestando(const std::string& texto) {
    std::string r;
    bool ok = true;
    // With the mask shown, a text of another length is accepted only as bare characters, one for
    // each placeholder: "01022015" becomes "01/02/2015". The equal counts also keep texto[k] in
    // range below.
    if (MostraMascara() && texto.size() != m_mascara.size()) {
        const auto marcadores = std::count_if(m_mascara.begin(), m_mascara.end(), EhMarcador);
        if (static_cast<size_t>(marcadores) != texto.size()) {
            ok = false;
        } else {
            size_t k = 0;
            for (size_t i = 0; ok && i < m_mascara.size(); ++i) {
                if (!EhMarcador(m_mascara[i])) {
                    r += m_mascara[i];
                } else if (CaractereValido(static_cast<int>(i),
                                           static_cast<unsigned char>(texto[k]))) {
                    r += texto[k++];
                } else {
                    ok = false;
                }
            }
        }
    } else {
        size_t k = 0;
        // Here the text must carry its own literals. Once it has run out, remaining literals are
        // filled in, but a remaining placeholder makes the test fail.
        for (size_t i = 0; ok && i < m_mascara.size(); ++i) {
            const char m = m_mascara[i];
            if (EhMarcador(m)) {
                if (k < texto.size() &&
                    CaractereValido(static_cast<int>(i), static_cast<unsigned char>(texto[k])))
                    r += texto[k++];
                else
                    ok = false;
            } else if (k >= texto.size()) {
                r += m;
            } else if (texto[k] == m) {
                r += m;
                ++k;
            } else {
                ok = false;
            }
        }
    }
    // A text that fails is shown as given, and the cleared flag makes the next key wipe it.
    SetTextoJanela(ok ? r : texto);
    m_segueMascara = ok;
}

bool ModeloEditMascara::TentaMesclarTexto(const std::string& mascara, const std::string& texto,
                                          std::string& saida) {
    return TentaMesclarTextoEx(ConverteMascara(mascara), texto, saida);
}

// Merges bare or already punctuated text: a literal present in the text is consumed, a missing one
// is inserted. On failure saida keeps the part merged so far, so "1205" in "##/##/####" returns
// false with "12/05". saida must not be the same string as texto, since it is cleared first.
bool ModeloEditMascara::TentaMesclarTextoEx(const std::string& mascara, const std::string& texto,
                                            std::string& saida) {
    saida.clear();
    size_t k = 0;
    for (size_t i = 0; i < mascara.size(); ++i) {
        if (k >= texto.size()) return false;
        if (CaractereValido(mascara, static_cast<int>(i), static_cast<unsigned char>(texto[k]))) {
            saida += texto[k++];
        } else if (EhMarcador(mascara[i])) {
            return false;
        } else {
            saida += mascara[i];
        }
    }
    return k >= texto.size();
}

std::string ModeloEditMascara::GetTextoNaMascara() const {
    std::string r;
    // The result is ignored on purpose of returning a partial merge when the digits run out before
    // the mask does.
    TentaMesclarTextoEx(m_mascara, SomenteDigitos(m_texto), r);
    if (r.size() > 23) r.resize(23);
    return r;
}

void ModeloEditMascara::SetMostrarMascara(bool mostrar) {
    SetOptions(MASCARA_MOSTRAR, mostrar ? MASCARA_MOSTRAR : 0);
    // Discards the current text once the window exists, even when the option keeps its value.
    if (janelaExiste) ApagaConteudo();
}

void ModeloEditMascara::SetMostrarMensagem(bool mostrar) {
    SetOptions(MASCARA_MENSAGEM, mostrar ? MASCARA_MENSAGEM : 0);
}

int ModeloEditMascara::VerificaDigito(const std::string& texto) const {
    // An empty field passes, so the check digits do not make the field mandatory.
    if (!m_critica || texto.empty()) return 1;
    return m_critica->MascaraOK(texto.c_str());
}

void ModeloEditMascara::Mostra(const std::string& texto, int caret) {
    m_texto = texto;
    SetSelecao(caret, caret);
}

bool ModeloEditMascara::ProcessKeys(uint32_t mensagem, uint32_t codigo) {
    if (mensagem == WM_CHAR) return ProcessaCaractere(codigo);
    return ProcessaTecla(codigo);
}

// Returns false on every path, so the default handling does not insert a character itself and
// shift the text off the mask.
bool ModeloEditMascara::ProcessaCaractere(uint32_t c) {
    const int n = static_cast<int>(m_mascara.size());
    if (!m_segueMascara) {
        ApagaConteudo();
        // After clearing, the character goes to the first position if it fits there: "abc"
        // followed by 3 shows "30/00/0000" with the caret at 1. Otherwise the key is spent on the
        // clearing.
        if (!m_texto.empty() && CaractereValido(0, c)) {
            m_texto[0] = static_cast<char>(c);
            SetSelecao(1, 1);
        } else {
            SelecionaTudo();
        }
        return false;
    }
    const int s = m_inicio;
    const int tamanho = static_cast<int>(m_texto.size());
    // The caret is inside the text, so the next placeholder is overwritten and the length stays
    // aligned with the mask.
    if (s < tamanho) {
        int p = s;
        while (p < n && !EhMarcador(m_mascara[p])) ++p;
        if (!CaractereValido(p, c)) return false;
        std::string t = m_texto;
        if (p < static_cast<int>(t.size()))
            t[p] = static_cast<char>(c);
        else
            t += static_cast<char>(c);
        // The caret jumps over literals: after the 2 of "12/00/0000" it goes to 3, not 2.
        int q = p + 1;
        while (q < n && !EhMarcador(m_mascara[q])) ++q;
        // When the next placeholder would be the end of the text, the caret stays right behind the
        // typed character: 5 typed at 1 in "12/" gives "15/" with the caret at 2.
        if (q == static_cast<int>(t.size())) q = p + 1;
        Mostra(t, q);
        return false;
    }
    std::string t = m_texto;
    int p = s;
    // At the end of the text, skipped literals are added first. The loop stops at a literal equal
    // to the typed character, so a typed "/" is not doubled.
    while (p < n && !EhMarcador(m_mascara[p]) && static_cast<unsigned char>(m_mascara[p]) != c) {
        t += m_mascara[p];
        ++p;
    }
    // Past the mask's end this is 0, which limits the length; the literals gathered in t are then
    // dropped too.
    if (!CaractereValido(p, c)) return false;
    t += static_cast<char>(c);
    ++p;
    // Adds the following literals at once, so typing "12" shows "12/".
    if (m_opcoes & MASCARA_COMPLETAR)
        while (p < n && !EhMarcador(m_mascara[p])) t += m_mascara[p++];
    Mostra(t, p);
    return false;
}

bool ModeloEditMascara::ProcessaTecla(uint32_t tecla) {
    const bool movimento =
        tecla == VK_BACK || tecla == VK_LEFT || tecla == VK_RIGHT || tecla == VK_DELETE;
    if (!m_segueMascara && movimento) {
        ApagaConteudo();
        return false;
    }
    const int n = static_cast<int>(m_mascara.size());
    const int tamanho = static_cast<int>(m_texto.size());
    const int s = m_inicio;
    switch (tecla) {
        case VK_BACK:
            // With the mask shown, backspace just steps the caret back; the WM_CHAR that follows
            // it is refused by ProcessaCaractere, so nothing is erased.
            if (m_texto.empty() || MostraMascara()) {
                if (s > 0) SetSelecao(s - 1, s - 1);
                return true;
            }
            if (s == tamanho) {
                SetText(m_texto.substr(0, tamanho - 1));
                SetSelecao(-1, -1);
                return false;
            }
            return true;
        case VK_LEFT: {
            if (m_shift) return true;
            // Goes to the previous placeholder, from 3 to 1 in a date. The p < n test matters
            // because SetText can leave a text longer than the mask.
            for (int p = s - 1; p >= 0; --p)
                if (p < n && EhMarcador(m_mascara[p])) {
                    SetSelecao(p, p);
                    break;
                }
            return false;
        }
        case VK_RIGHT: {
            if (m_shift || !MostraMascara()) return true;
            // Stops at the last placeholder: with no further one inside the text, the caret stays
            // where it is.
            for (int p = s + 1; p < n && p < tamanho; ++p)
                if (EhMarcador(m_mascara[p])) {
                    SetSelecao(p, p);
                    break;
                }
            return false;
        }
        case VK_DELETE:
            if (s == 0 && m_fim >= tamanho) {
                ApagaConteudo();
            } else if (s < n && s < tamanho && EhMarcador(m_mascara[s])) {
                std::string t = m_texto;
                // Writes the filler over the character instead of removing it, so the rest keeps
                // its positions. On a literal nothing changes.
                t[s] = Preenchimento(m_mascara[s]);
                Mostra(t, s + 1);
            }
            return false;
        default:
            return true;
    }
}

void ModeloEditMascara::OnColar(std::string texto) {
    std::string t = m_texto;
    // The pasted text replaces the selection, and the whole result is then checked, so one misfit
    // character leaves the old text untouched. The selection must lie inside the text, or replace
    // throws.
    t.replace(m_inicio, m_fim - m_inicio, texto);
    if (t.size() > m_mascara.size()) return;
    for (size_t i = 0; i < t.size(); ++i)
        if (!CaractereValido(static_cast<int>(i), static_cast<unsigned char>(t[i]))) return;
    Mostra(t, m_inicio);
}

bool ModeloEditMascara::Recortar(std::string& paraClipboard) {
    // The selection must reach the end of the text, but its start is not looked at: selecting 1 to
    // 3 of "123" still cuts all of it.
    if (MostraMascara() || m_fim != static_cast<int>(m_texto.size())) return false;
    paraClipboard = m_texto;
    ApagaConteudo();
    return true;
}

ResultadoFoco ModeloEditMascara::PerdeFoco(DestinoFoco destino, bool tab) {
    temFoco = false;
    ResultadoFoco r;
    if (!MostraMascara()) {
        // Removes literals left hanging at the end, such as the slash of "12/". Characters beyond
        // the mask stop the loop, as they have no mask position.
        size_t fim = m_texto.size();
        while (fim > 0 && fim - 1 < m_mascara.size() && !EhMarcador(m_mascara[fim - 1])) --fim;
        if (fim != m_texto.size()) m_texto.resize(fim);
        SetSelecao(m_inicio, m_fim);
    }
    if (destino == DestinoFoco::Nenhum) {
        r.avisaPai = false;
        return r;
    }
    if (destino == DestinoFoco::Pai) return r;
    // Leaving for the cancel button skips the check, unless the Tab key is what moved the focus
    // there.
    if (destino == DestinoFoco::Cancelar && !tab) return r;
    if ((m_opcoes & MASCARA_MENSAGEM) && !VerificaDigito(m_texto)) {
        // Only kinds 1 and 2 have a validator that can fail, so any kind but 1 is CPF here.
        r.texto = std::string(m_tipoCritica == 1 ? "CNPJ" : "CPF") + " inválido.";
        r.manterFoco = true;
        r.avisaPai = false;
        SelecionaTudo();
    }
    return r;
}
