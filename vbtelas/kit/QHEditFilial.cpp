#include "vbtelas/kit/QHEditFilial.h"

void ModeloEditFilial::SetPosicao(uint32_t ponteiro) {
    ModeloEditConsultaRegistro::SetPosicao(ponteiro);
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

long ModeloEditFilial::Procura(const std::string& texto, CQHDadosFilial* r, bool) {
    return GetConexoes()->ExisteFilial(texto, r);
}

long ModeloEditFilial::Busca(T_Lista<CQHDadosFilial>* lista) {
    _REG_QH_FILTRO_FILIALPS filtro{};
    return GetConexoes()->BuscaFiliais(filtro, lista);
}
