/*
 * Edits a decimal number held as text, with a comma before the decimals and, outside the focus,
 * optional points between thousands. For a typed character or Delete, Analisa first takes a
 * snapshot of the text and selection, and the handlers then return true to let the control apply
 * the key, or false when they applied or refused it themselves. Gaining the focus strips the
 * points so that positions match digits; losing it completes the decimals and groups again.
 * SetValor and GetValor convert between this text and CURRENCY.
 */
#include "vbtelas/kit/ModeloEditValor.h"

#include <algorithm>

#include "vbnucleo/base/FuncoesValor.h"
#include "vbnucleo/base/QHCurrencyEx.h"
#include "vbnucleo/base/VarMoeda.h"
#include "vbtelas/kit/FormatacaoTelas.h"

namespace {

// Brings a number text to exactly `casas` decimals: zeros appended or
// surplus cut; with 0 only the integer part remains.
std::string AjustaDecimais(std::string t, int casas) {
    const auto virgula = t.find(',');
    if (casas <= 0) {
        if (virgula != std::string::npos) t.resize(virgula);
        return t;
    }
    if (virgula == std::string::npos) t += ',';
    const size_t c = t.find(',');
    // With two decimals "12" becomes "12,00" and "12,567" becomes "12,56": surplus digits are cut,
    // not rounded.
    const size_t d = t.size() - c - 1;
    if (d < static_cast<size_t>(casas))
        t.append(casas - d, '0');
    else
        t.resize(c + 1 + casas);
    return t;
}

bool TemMenos(const std::string& t) { return t.find('-') != std::string::npos; }

std::string DigitosVirgula(std::string t) { return SomenteDigitosVirgula(t); }

}  // namespace

void ModeloEditValor::MostraSelecionado(const std::string& texto) {
    m_texto = texto;
    if (temFoco)
        SelecionaTudo();
    else
        SetSelecao(0, 0);
}

void ModeloEditValor::SetValor(CURRENCY valor) {
    static const int64_t kCorte[] = {1, 1000, 100, 10};
    // CURRENCY counts ten-thousandths, so with two decimals 12.3456 is 123456, loses 56 and shows
    // as 12,34. The remainder carries the sign, so negative values are also cut toward zero.
    if (m_decimais >= 1 && m_decimais <= 3) valor.int64 -= valor.int64 % kCorte[m_decimais];
    // No grouping while the edit has the focus, because the typing rules count characters as
    // digits.
    const std::string t = temFoco || !m_agrupaMilhar ? FormataValorDecimaisVariaveis(valor)
                                                     : FormataValorMilharDecimaisVariaveis(valor);
    MostraSelecionado(AjustaDecimais(t, m_decimais));
}

void ModeloEditValor::SetValor(double valor) {
    CY cy{};
    // A number that CURRENCY cannot hold is shown as zero.
    if (VarCyFromR8(valor, &cy) != S_OK) cy.int64 = 0;
    SetValor(cy);
}

CURRENCY ModeloEditValor::GetValor() const {
    std::string t = m_texto;
    if (m_decimais == 0) t += ",00";
    // One or two decimals use two places and more use four, so a third decimal is not rounded
    // away.
    const int16_t casas = m_decimais == 0 ? 0 : (m_decimais <= 2 ? 2 : 4);
    CQHCurrencyEx c(ConverteTextoParaValor(t), casas, ARREDONDAMENTO_NORMAL);
    c.Normaliza();
    return c.m_valor;
}

long ModeloEditValor::GetValorComoNumero() const {
    int32_t r = 0;
    // A value outside the 32-bit range gives 0, which the caller cannot tell from a real zero.
    if (VarI4FromCy(GetValor(), &r) != S_OK) return 0;
    return r;
}

void ModeloEditValor::SetDecimais(int decimais) {
    m_decimais = decimais;
    // Cuts the text itself, so lost digits do not return: "12,345" set to two decimals and back to
    // three is "12,340".
    if (janelaExiste && !m_texto.empty()) MostraSelecionado(AjustaDecimais(m_texto, decimais));
}

void ModeloEditValor::SetAgrupaMilhar(bool agrupa) {
    m_agrupaMilhar = agrupa;
    // Turning grouping off removes the points at once; turning it on leaves the text as it is
    // until it is next formatted.
    if (agrupa || m_texto.find('.') == std::string::npos) return;
    m_texto.erase(std::remove(m_texto.begin(), m_texto.end(), '.'), m_texto.end());
    SetSelecao(0, 0);
}

void ModeloEditValor::SetOpcao(bool bit0, bool bit1, bool bit2) {
    m_opcao = (bit0 ? 1u : 0u) | (bit1 ? 2u : 0u) | (bit2 ? 4u : 0u);
    // Passing the same number of decimals again refreshes the shown text.
    SetDecimais(m_decimais);
}

void ModeloEditValor::SetOpcaoEx(unsigned long opcao) {
    m_opcao = opcao;
    SetDecimais(m_decimais);
}

void ModeloEditValor::GanhaFoco(bool) {
    temFoco = true;
    if (!m_texto.empty()) {
        // The sign is read first because DigitosVirgula drops it. "-1.234,50" becomes "-1234,50",
        // or "1234,50" where negatives are not allowed.
        const bool negativo = TemMenos(m_texto);
        std::string t = DigitosVirgula(m_texto);
        if (m_podeNegativo && negativo) t = "-" + t;
        m_texto = t;
    }
    SelecionaTudo();
}

ResultadoFoco ModeloEditValor::PerdeFoco(DestinoFoco, bool) {
    temFoco = false;
    std::string t = m_texto;
    if (m_decimais > 0) {
        // An empty text with two decimals becomes "," here, then ",00", and the leading zero added
        // below makes it "0,00".
        if (t.find(',') == std::string::npos) t += ',';
        const size_t d = t.size() - t.find(',') - 1;
        if (d < static_cast<size_t>(m_decimais)) t.append(m_decimais - d, '0');
    } else if (t.empty()) {
        t = "0";
    }
    if (!t.empty() && t[0] == ',') t = "0" + t;
    // Gives "-,50" its zero, so it becomes "-0,50".
    if (t.size() > 1 && t[0] == '-' && t[1] == ',') t = "-0," + t.substr(2);
    const bool negativo = TemMenos(t);
    t = DigitosVirgula(t);
    if (negativo) t = "-" + t;
    m_texto = m_agrupaMilhar ? FormataNumeroMilhar(t) : t;
    SetSelecao(0, 0);
    return {};
}

int ModeloEditValor::LimiteInteirosDigitacao() const {
    constexpr int kInteirosValor = 14;
    // Any 14-digit integer part fits in a CURRENCY. Unless extra digits are to overflow into the
    // decimals, a smaller m_inteiros is therefore raised to 14 while typing.
    return m_transbordarDecimais ? m_inteiros : std::max(m_inteiros, kInteirosValor);
}

// For "-12,50" it gives L 6, C 3, I 2 and D 2; C is -1 without a comma, and the minus is not
// counted in I. The result describes the text before any change, so the handlers must finish with
// it before calling for a new one.
ModeloEditValor::Estado ModeloEditValor::Analisa() const {
    Estado t{};
    t.L = static_cast<int>(m_texto.size());
    const auto c = m_texto.find(',');
    t.C = c == std::string::npos ? -1 : static_cast<int>(c);
    t.negativo = m_podeNegativo && TemMenos(m_texto);
    t.I = (t.C >= 0 ? t.C : t.L) - (t.negativo ? 1 : 0);
    t.D = t.C >= 0 ? t.L - t.C - 1 : 0;
    t.s = m_inicio;
    t.e = m_fim;
    // The order of these tests matters: an empty text also has equal ends, and counts as Toda, not
    // Vazia. In "12,50", 1 to 4 is Cruzada, while 1 to 5 reaches the end and is Outra.
    if (t.s == 0 && t.e == t.L)
        t.sel = Selecao::Toda;
    else if (t.s == t.e)
        t.sel = Selecao::Vazia;
    else if (t.s == 0 && t.e == (t.C >= 0 ? t.C : t.L))
        t.sel = Selecao::Inteira;
    else if (t.C >= 0 && t.s == t.C + 1 && t.e == t.L)
        t.sel = Selecao::Decimal;
    else if (t.C >= 0 && t.s <= t.C && t.e > t.C && t.e != t.L)
        t.sel = Selecao::Cruzada;
    else
        t.sel = Selecao::Outra;
    // A caret right before the comma still belongs to the integer part.
    t.caretNaInteira = t.C < 0 || t.e <= t.C;
    // With a selection the typed digit replaces others, so the part is not treated as full.
    t.inteiraCheia = t.I >= LimiteInteirosDigitacao() && t.s == t.e;
    return t;
}

bool ModeloEditValor::ProcessKeys(uint32_t mensagem, uint32_t codigo) {
    if (mensagem == WM_CHAR) return ProcessaCaractere(codigo);
    if (codigo != VK_DELETE) return true;
    const Estado t = Analisa();
    if (t.sel == Selecao::Cruzada) return false;
    if (t.sel == Selecao::Toda || t.sel == Selecao::Inteira || t.sel == Selecao::Decimal)
        return true;
    // Deleting the comma joins both parts, "12,50" turning into "1250", so the joined digits must
    // fit the integer limit.
    if (t.C >= 0 && t.s == t.C) return t.I + t.D <= LimiteInteirosDigitacao();
    return true;
}

bool ModeloEditValor::ProcessaCaractere(uint32_t c) {
    const Estado t = Analisa();
    if (c >= '0' && c <= '9') return ProcessaDigito(static_cast<char>(c), t);
    if (c == ',' || c == '.') return ProcessaVirgula(t);
    if (c == VK_BACK) {
        if (t.sel == Selecao::Cruzada) return false;
        if (t.s != t.e) return true;
        // Backspace right after the comma removes it too, under the same limit as Delete.
        if (t.C >= 0 && t.s == t.C + 1) return t.I + t.D <= LimiteInteirosDigitacao();
        return true;
    }
    if (c == '-') {
        if (!m_podeNegativo || t.sel == Selecao::Cruzada) return false;
        // The minus replaces the selection, so the control can type it; otherwise it is put at the
        // front wherever the caret is, and the selection shifts by one to stay on the same digits.
        if (t.sel == Selecao::Toda || t.sel == Selecao::Inteira) return true;
        if (TemMenos(m_texto)) return false;
        m_texto.insert(0, "-");
        SetSelecao(t.s + 1, t.e + 1);
        return false;
    }
    return false;
}

bool ModeloEditValor::ProcessaDigito(char c, const Estado& t) {
    if (t.sel == Selecao::Cruzada) return false;
    if (t.sel == Selecao::Toda || t.sel == Selecao::Inteira || t.sel == Selecao::Decimal) {
        if (c != '0' || t.sel != Selecao::Toda || m_decimais == 0) return true;
        // "0" over everything starts the decimals: the control inserts it
        // after the comma.
        m_texto = "0,";
        SetSelecao(2, 2);
        return true;
    }
    // No digit may stand before the minus.
    if (t.s == t.e && t.s == 0 && t.negativo) return false;
    const bool comecaZero = !m_texto.empty() && m_texto[0] == '0';
    if (c == '0') {
        if (t.s != t.e) {
            // Replacing what follows a leading zero with another zero would give "00".
            if (t.s == 1 && comecaZero) return false;
            if (t.s != 0) return true;
            return t.I == 0;
        }
        // Together these two tests keep a zero from being added at the front or right after a
        // leading zero, as in "00,50".
        if ((t.s == 0 || t.s == 1) && comecaZero) return false;
        if (t.s == 0 && !comecaZero) return false;
        if (t.caretNaInteira) {
            if (m_inteiros == 0 || !t.inteiraCheia) return true;
            return Sobrescreve(c, t);
        }
        if (t.D != m_decimais) return true;
    } else {
        if (t.caretNaInteira) {
            if (m_inteiros == 0) return false;
            if (t.s != t.e || !t.inteiraCheia) return true;
            return Sobrescreve(c, t);
        }
        // A digit is inserted while there is room for decimals, or when exceeding them is allowed.
        if (t.s != t.e || t.D != m_decimais || m_excederDecimais) return true;
    }
    // Decimals complete: the digit at the caret is overwritten.
    if (t.s >= t.L) return false;
    // In "12,50" with two decimals, a 7 typed at 3 gives "12,70" with the caret at 4.
    m_texto[t.s] = c;
    SetSelecao(t.s + 1, t.s + 1);
    return false;
}

// Handles a digit typed when the integer part is full, by overwriting the digit at the caret or
// passing on to the decimals.
bool ModeloEditValor::Sobrescreve(char c, const Estado& t) {
    if (t.s < t.L) {
        if (m_texto[t.s] == ',') {
            if (m_decimais == 0 || t.s + 1 >= t.L) return false;
            // With a limit of two, a 7 typed before the comma of "12,50" lands on the first
            // decimal, giving "12,70" and the caret at 4.
            m_texto[t.s + 1] = c;
            SetSelecao(t.s + 2, t.s + 2);
            return false;
        }
        m_texto[t.s] = c;
        SetSelecao(t.s + 1, t.s + 1);
        return false;
    }
    // At the end of a full integer the digit opens the decimals: "12" followed by 7 becomes
    // "12,7".
    if (m_decimais > 0 && t.D == 0) {
        if (t.C < 0) m_texto += ',';
        m_texto += c;
        SetSelecao(-1, -1);
    }
    return false;
}

bool ModeloEditValor::ProcessaVirgula(const Estado& t) {
    if (m_decimais == 0) return false;
    if (t.sel == Selecao::Toda) {
        m_texto = "0,";
        SetSelecao(-1, -1);
        return false;
    }
    if (t.C >= 0) {
        // A second comma is not inserted; the key selects the existing decimals so that typing
        // replaces them.
        SetSelecao(t.C + 1, t.L);
        return false;
    }
    if (t.s == t.e) {
        if (t.s == 0) return false;
        if (t.s == 1 && t.negativo) {
            if (m_texto != "-") return false;
            m_texto = "-0,";
            SetSelecao(-1, -1);
            return false;
        }
    }
    const int antes = t.s - (t.negativo ? 1 : 0);
    // Whatever follows the selection becomes decimals. With two allowed, "1234" can be split after
    // the 2 into "12,34", but not after the 1.
    if (m_inteiros == 0 || antes > LimiteInteirosDigitacao() || t.L - t.e > m_decimais)
        return false;
    SubstituiSelecao(",");
    return false;
}

std::string ModeloEditValor::AplicaLimites(const std::string& texto) const {
    std::string t = DigitosVirgula(texto);
    auto c = t.find(',');
    if (c != std::string::npos) {
        if (m_decimais <= 0) {
            t.resize(c);
        } else {
            const size_t d = t.size() - c - 1;
            if (d < static_cast<size_t>(m_decimais))
                t.append(m_decimais - d, '0');
            else
                t.resize(c + 1 + m_decimais);
        }
    }
    // -1 switches the integer limit off here.
    if (m_inteiros != -1) {
        c = t.find(',');
        const size_t inteira = c == std::string::npos ? t.size() : c;
        const int inteiros = LimiteInteirosDigitacao();
        const size_t limite = inteiros < 0 ? 0 : static_cast<size_t>(inteiros);
        // Surplus digits go from the left: with a limit of three, "12345" keeps "345".
        if (inteira > limite) t.erase(0, inteira - limite);
    }
    return t;
}

void ModeloEditValor::OnColar(std::string texto) {
    // The sign has to be taken before the filtering below removes it, and is put back after
    // AplicaLimites, which filters again.
    const bool negativo = m_podeNegativo && TemMenos(texto);
    texto = DigitosVirgula(texto);
    std::string atual = m_texto;
    const int s = m_inicio, e = m_fim;
    atual.erase(s, e - s);
    // The result may hold one comma. If the remaining text has none, the first pasted comma stays,
    // so "1,2,3" becomes "1,23"; otherwise the pasted commas are all dropped.
    if (atual.find(',') == std::string::npos) {
        const auto primeira = texto.find(',');
        std::string r;
        for (size_t i = 0; i < texto.size(); ++i)
            if (texto[i] != ',' || i == primeira) r += texto[i];
        texto = r;
    } else {
        std::erase(texto, ',');
    }
    atual.insert(s, texto);
    if (m_decimais == 0) std::erase(atual, ',');
    std::string r = AplicaLimites(atual);
    if (negativo) r = "-" + r;
    m_texto = r;
    SetSelecao(s, e);
}
