/*
 * Models a sectioned grid as a vector of sections whose fields are addressed by one running record
 * number. Calls that take a record go through GetLocalizacaoRegistro, which turns the number into
 * a section and field index, while calls that take a field id go through GetSessaoCampo and the
 * table. AdicionaSessoes has to run before fields are loaded, because until then no id finds a
 * section and SetDados throws on its first field. Record numbers are recomputed from the current
 * sizes at every call, so an insertion or removal shifts the records after it.
 */
#include "vbtelas/menufiscal/LogicaCamposExportacao.h"

#include <limits>
#include <stdexcept>
#include <utility>

LogicaCamposExportacao::LogicaCamposExportacao(std::vector<DefinicaoSessao> tabela)
    : m_tabela(std::move(tabela)) {}

std::vector<LogicaCamposExportacao::DefinicaoSessao> LogicaCamposExportacao::TabelaCupom() {
    return {{"Cupom", 0, 30}, {"Item", 31, 60}, {"Pagamento", 61, 67}};
}

std::vector<LogicaCamposExportacao::DefinicaoSessao> LogicaCamposExportacao::TabelaProduto() {
    return {{"Produto", 0, std::numeric_limits<uint32_t>::max()}};
}

// Appends without clearing, so a second call needs Limpar first; otherwise the grid shows the
// sections twice and the repeated ones never receive a field.
void LogicaCamposExportacao::AdicionaSessoes() {
    for (const DefinicaoSessao& d : m_tabela) m_sessoes.push_back({d.nome, {}});
}

int LogicaCamposExportacao::GetSessaoCampo(uint32_t campo) const {
    // The second bound keeps the result usable as an index into m_sessoes, even before
    // AdicionaSessoes or after Limpar. Both ends of a range are inclusive: in the coupon table 30
    // falls in section 0, 31 in section 1, and 68 in none.
    for (size_t i = 0; i < m_tabela.size() && i < m_sessoes.size(); ++i)
        if (campo >= m_tabela[i].primeiro && campo <= m_tabela[i].ultimo)
            return static_cast<int>(i);
    return -1;
}

long LogicaCamposExportacao::GetQtdTotal() const {
    long total = 0;
    for (const CDadosSessao& s : m_sessoes) total += 1 + static_cast<long>(s.campos.size());
    return total;
}

bool LogicaCamposExportacao::GetLocalizacaoRegistro(long registro, int& sessao, int& indice) const {
    if (registro < 0) return false;
    long inicio = 0;
    for (size_t i = 0; i < m_sessoes.size(); ++i) {
        const long n = static_cast<long>(m_sessoes[i].campos.size());
        // A section with n fields covers n + 1 records, from inicio to inicio + n. With 2 fields
        // in the first section, records 0, 1 and 2 give indexes -1, 0 and 1, and the next section
        // starts at 3.
        if (registro <= inicio + n) {
            sessao = static_cast<int>(i);
            indice = static_cast<int>(registro - inicio - 1);
            return true;
        }
        inicio += n + 1;
    }
    return false;
}

bool LogicaCamposExportacao::EhSessao(long registro) const {
    int s = 0, i = 0;
    return GetLocalizacaoRegistro(registro, s, i) && i < 0;
}

void LogicaCamposExportacao::SetDados(const T_Lista<CQHDadosExportacaoCampo>& campos) {
    RemoveTodosCampos();
    for (int i = 0; i < campos.GetQuantidade(); ++i) {
        const CQHDadosExportacaoCampo& campo = campos.GetRef(i);
        const int s = GetSessaoCampo(campo.GetCampo());
        if (s < 0) {
            RemoveTodosCampos();
            throw std::invalid_argument("campo de exportação sem seção: " +
                                        std::to_string(campo.GetCampo()));
        }
        m_sessoes[static_cast<size_t>(s)].campos.push_back(campo);
    }
}

void LogicaCamposExportacao::GetDados(T_Lista<CQHDadosExportacaoCampo>& campos) const {
    campos.RemoveTodos();
    for (const CDadosSessao& s : m_sessoes)
        for (const CQHDadosExportacaoCampo& c : s.campos) campos.Adiciona(c);
}

bool LogicaCamposExportacao::GetCampo(long registro, CQHDadosExportacaoCampo* campo) const {
    int s = 0, i = 0;
    if (!GetLocalizacaoRegistro(registro, s, i) || i < 0) return false;
    if (campo) *campo = m_sessoes[static_cast<size_t>(s)].campos[static_cast<size_t>(i)];
    return true;
}

bool LogicaCamposExportacao::AdicionaCampo(const CQHDadosExportacaoCampo& campo) {
    const int s = GetSessaoCampo(campo.GetCampo());
    if (s < 0) return false;
    m_sessoes[static_cast<size_t>(s)].campos.push_back(campo);
    return true;
}

bool LogicaCamposExportacao::ModificaCampo(long registro, const CQHDadosExportacaoCampo& campo) {
    int s = 0, i = 0;
    if (!GetLocalizacaoRegistro(registro, s, i)) return false;
    if (i < 0) throw std::invalid_argument("registro de seção: " + std::to_string(registro));
    m_sessoes[static_cast<size_t>(s)].campos[static_cast<size_t>(i)] = campo;
    return true;
}

bool LogicaCamposExportacao::RemoveCampo(long registro, CQHDadosExportacaoCampo* campo) {
    int s = 0, i = 0;
    if (!GetLocalizacaoRegistro(registro, s, i) || i < 0) return false;
    auto& campos = m_sessoes[static_cast<size_t>(s)].campos;
    if (campo) *campo = campos[static_cast<size_t>(i)];
    campos.erase(campos.begin() + i);
    return true;
}

void LogicaCamposExportacao::RemoveTodosCampos() {
    for (CDadosSessao& s : m_sessoes) s.campos.clear();
}

bool LogicaCamposExportacao::PodeSubir(long registro) const {
    int s = 0, i = 0;
    return GetLocalizacaoRegistro(registro, s, i) && i > 0;
}

bool LogicaCamposExportacao::PodeDescer(long registro) const {
    int s = 0, i = 0;
    // The test i >= 0 is needed because a section record has index -1, and -1 + 1 would pass the
    // size test whenever the section has fields.
    return GetLocalizacaoRegistro(registro, s, i) && i >= 0 &&
           i + 1 < static_cast<int>(m_sessoes[static_cast<size_t>(s)].campos.size());
}

long LogicaCamposExportacao::Move(long registro, int operacao) {
    int s = 0, i = 0;
    if (!GetLocalizacaoRegistro(registro, s, i) || i < 0) return 0;
    auto& campos = m_sessoes[static_cast<size_t>(s)].campos;
    const int n = static_cast<int>(campos.size());
    int alvo = 0;
    switch (operacao) {
        case Subir:
            alvo = i > 0 ? i - 1 : 0;
            break;
        case Descer:
            alvo = i + 1 < n ? i + 1 : n - 1;
            break;
        case Ultimo:
            alvo = n - 1;
            break;
        default:
            alvo = 0;
            break;
    }
    // The copy must be taken before erase destroys the element. The target counts positions in the
    // final order, so it also fits the shortened vector: moving index 0 of 3 to the end gives alvo
    // 2, which is end() once the field is out.
    CQHDadosExportacaoCampo campo = campos[static_cast<size_t>(i)];
    campos.erase(campos.begin() + i);
    campos.insert(campos.begin() + alvo, campo);
    return alvo - i;
}
