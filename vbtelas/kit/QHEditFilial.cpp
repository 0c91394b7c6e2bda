/*
 * Adds two special cases to the generic record lookup: an empty choice becomes the sole branch
 * when there is just one, and a number typed without its leading zeros still finds its branch.
 * Both take the branches from Busca, whose filter is zeroed.
 */
#include "vbtelas/kit/QHEditFilial.h"

void ModeloEditFilial::SetPosicao(uint32_t ponteiro) {
    ModeloEditConsultaRegistro::SetPosicao(ponteiro);
    // For another pointer, or when 0 is accepted, m_unica and m_habilitado keep their earlier
    // values.
    if (ponteiro != 0 || m_aceitaZero) return;
    T_Lista<CQHDadosFilial> filiais;
    const long s = Busca(&filiais);
    if (s < 0) ReportaFalha(s, 369527, Fonte(), __LINE__);
    m_unica = filiais.GetQuantidade() == 1;
    m_habilitado = !m_unica;
    if (m_unica) ModeloEditConsultaRegistro::SetPosicao(filiais.GetRef(0).GetPonteiroFilial());
}

bool ModeloEditFilial::Existe(const std::string& texto) {
    if (texto.empty()) return m_aceitaZero;
    return ModeloEditConsultaRegistro::Existe(texto);
}

long ModeloEditFilial::Le(uint32_t ponteiro, CQHDadosFilial* r) {
    return GetConexoes()->LeFilial(ponteiro, r);
}

namespace {

bool SoDigitos(const std::string& texto) {
    if (texto.empty()) return false;
    for (char c : texto)
        if (c < '0' || c > '9') return false;
    return true;
}

// The number the digits make, as text without leading zeros ("0" for none).
std::string Numero(const std::string& digitos) {
    const auto primeiro = digitos.find_first_not_of('0');
    return primeiro == std::string::npos ? "0" : digitos.substr(primeiro);
}

}  // namespace

long ModeloEditFilial::Procura(const std::string& texto, CQHDadosFilial* r, bool) {
    const long s = GetConexoes()->ExisteFilial(texto, r);
    // An exact code wins. The list is read only after a miss, seen as a pointer of 0, and only for
    // a text made of digits.
    if (s < 0 || r->GetPonteiroFilial() != 0 || !SoDigitos(texto)) return s;
    // A branch typed as a number is the branch of that number, whatever
    // zeros its code starts with ("1" is "001").
    T_Lista<CQHDadosFilial> filiais;
    if (const long b = Busca(&filiais); b < 0) return b;
    for (int i = 0; i < filiais.GetQuantidade(); ++i) {
        const CQHDadosFilial& f = filiais.GetRef(i);
        const std::string codigo = f.GetCodigo();
        // "1", "01" and "001" all reduce to "1", and "000" to "0"; a code such as "A1" is passed
        // over. The first match in list order is taken.
        if (SoDigitos(codigo) && Numero(codigo) == Numero(texto)) {
            *r = f;
            return s;
        }
    }
    return s;
}

long ModeloEditFilial::Busca(T_Lista<CQHDadosFilial>* lista) {
    _REG_QH_FILTRO_FILIALPS filtro{};
    return GetConexoes()->BuscaFiliais(filtro, lista);
}
