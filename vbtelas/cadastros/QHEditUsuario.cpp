/*
 * Finds a user by pointer, typed nickname or look-up list and keeps the record in m_usuario.
 * Existe first compares the text with the current user, then queries the branch: no row fails, one
 * row is taken, several go through EscolheEntre. The label asks GetPosicao, so showing it may
 * itself run the query and open the look-up.
 */
#include "vbtelas/cadastros/QHEditUsuario.h"

#include <strings.h>

#include <algorithm>
#include <cstring>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/QHFiltrosVelmo.h"
#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/kit/RotinasTela.h"

namespace {

constexpr size_t kCaracteresFiltro = 18;

// GetRef reaches the list's own records, so the passwords are wiped in place before the rows go to
// a dialog or into m_usuario.
void SemSenhas(T_Lista<CQHDadosUsuario>& lista) {
    for (int i = 0; i < lista.GetQuantidade(); ++i) lista.GetRef(i).LimparSenha();
}

}  // namespace

void ModeloEditUsuario::SetPosicao(uint32_t ponteiro) {
    if (ponteiro == 0) {
        SetEstado(Vazio);
        SetTextoJanela("");
    } else if (ponteiro != m_usuario.GetPonteiroUsuario()) {
        // Emptied before the read, so that a failed read leaves no earlier user behind the Vazio
        // state.
        m_usuario = CQHDadosUsuario();
        CQHDadosUsuario lido;
        if (GetConexoes()->LeUsuario(ponteiro, &lido) < 0) {
            SetEstado(Vazio);
        } else {
            lido.LimparSenha();
            m_usuario = lido;
            SetTextoJanela(m_usuario.GetApelido());
            SetEstado(Encontrado);
        }
    }
    SetStaticText();
}

long ModeloEditUsuario::BuscaUsuario(T_Lista<CQHDadosUsuario>* lista, bool comTexto) {
    _REG_QH_FILTRO_USUARIOPS filtro{};
    filtro.PonteiroFilial = m_filial;
    // The first 18 characters, without a terminating zero when they fill the field.
    if (comTexto)
        std::memcpy(filtro.Apelido, m_texto.data(), std::min(m_texto.size(), kCaracteresFiltro));
    const long s = GetConexoes()->BuscaUsuarios(filtro, lista);
    // Runs before the caller sees the status, so rows are stripped whatever the query answered.
    SemSenhas(*lista);
    return s;
}

bool ModeloEditUsuario::EscolheEntre(T_Lista<CQHDadosUsuario>& usuarios, int32_t numeroFatal,
                                     int32_t linha) {
    ConsultaTela consulta;
    consulta.lista = &usuarios;
    if (AbreConsulta(IDD_CONSULTA_USUARIO, consulta) != IDOK) return false;
    // OK on an empty grid chose nobody.
    if (consulta.ponteiroEscolhido == 0) return false;
    CQHDadosUsuario lido;
    const long s = GetConexoes()->LeUsuario(consulta.ponteiroEscolhido, &lido);
    if (s < 0) ReportaFalha(s, numeroFatal, "QHEditUsuario", linha);
    // This record comes from a new read, which the wipe of the list does not cover.
    lido.LimparSenha();
    m_usuario = lido;
    return true;
}

bool ModeloEditUsuario::Existe(const std::string& texto) {
    const std::string apelido = m_usuario.GetApelido();
    // With "ana" as the current user, "ANA" is accepted here without a query. The test for an
    // empty nickname keeps a blank record from matching an empty text.
    if (!apelido.empty() && strcasecmp(apelido.c_str(), texto.c_str()) == 0) return true;
    T_Lista<CQHDadosUsuario> usuarios;
    BuscaUsuario(&usuarios, true);
    if (usuarios.GetQuantidade() == 0) return false;
    if (usuarios.GetQuantidade() == 1) {
        m_usuario = usuarios.GetRef(0);
        return true;
    }
    return EscolheEntre(usuarios, 402931, 149);
}

uint32_t ModeloEditUsuario::GetPosicao(CQHDadosUsuario* registro) {
    // Encontrado with pointer 0 is settled from the text: one row is taken and several open the
    // look-up; no row, or a cancelled look-up, leaves the pointer at 0.
    if (GetEstado() == Encontrado && m_usuario.GetPonteiroUsuario() == 0) {
        T_Lista<CQHDadosUsuario> usuarios;
        const long s = BuscaUsuario(&usuarios, true);
        if (s < 0) ReportaFalha(s, 402907, "QHEditUsuario", 76);
        if (usuarios.GetQuantidade() == 1)
            m_usuario = usuarios.GetRef(0);
        else if (usuarios.GetQuantidade() > 1)
            EscolheEntre(usuarios, 402915, 90);
    }
    // m_usuario may still hold the last user when the state is not Encontrado, so an empty record
    // is handed out then.
    const CQHDadosUsuario atual = GetEstado() == Encontrado ? m_usuario : CQHDadosUsuario();
    if (registro) *registro = atual;
    return atual.GetPonteiroUsuario();
}

void ModeloEditUsuario::OnConsulta() {
    if (!CFabricaTelas::Existe(IDD_CONSULTA_USUARIO)) return;
    T_Lista<CQHDadosUsuario> usuarios;
    const long s = BuscaUsuario(&usuarios, false);
    if (s < 0) ReportaFalha(s, 402923, "QHEditUsuario", 113);
    ConsultaTela consulta;
    consulta.lista = &usuarios;
    if (AbreConsulta(IDD_CONSULTA_USUARIO, consulta) == IDOK) {
        SetPosicao(consulta.ponteiroEscolhido);
        SetEstado(Encontrado);
    }
}

std::string ModeloEditUsuario::GetStaticText() {
    if (GetEstado() != Encontrado || GetPosicao(nullptr) == 0) return {};
    return m_usuario.GetNome();
}

void ModeloEditUsuario::MandaMensagem() {
    MostraMensagem(nullptr, 715, MB_OK | MB_ICONWARNING);
    // Without this the next Existe could match the old nickname instead of querying.
    m_usuario = CQHDadosUsuario();
}
