/*
 * Decides which document numbers a key edit accepts and what it shows for them. Typed text is
 * turned into a composite key, the document is read through the borrowed data access, and its
 * kind, branch and situation are compared with the stored criteria. The edit's state and text hold
 * the current key, as no copy is kept here. The lookup sends the same criteria to a search, opens
 * the dialog on the result and takes the chosen key back through SetChave.
 */
#include "vbtelas/kit/LogicaEditChavePVDAV.h"

#include "plataforma/TiposWin.h"
#include "vbnucleo/acesso/LiberaListas.h"
#include "vbnucleo/arquivos/QHChaveComposta.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/registros/QHFiltrosPVDAV.h"
#include "vbnucleo/registros/T_Lista.h"
#include "vbtelas/kit/ConsultaTela.h"
#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/kit/RotinasTela.h"

namespace {

constexpr uint16_t kModuloPVDAV = 518;
constexpr const char* kFonte = "QHEditChavePVDAV";

uint64_t ChaveDoTexto(const std::string& texto) {
    return CQHChaveComposta::ChaveCompostaFromString(texto.c_str(), kModuloPVDAV);
}

}  // namespace

void LogicaEditChavePVDAV::SetSituacao(uint8_t situacoes) {
    // A key accepted under the old criteria may not meet the new ones, so it is dropped; setting
    // the same value again keeps it.
    if (situacoes != m_exigidas) SetChave(0);
    m_exigidas = situacoes;
}

void LogicaEditChavePVDAV::SetSituacaoNegada(uint8_t situacoes) {
    if (situacoes != m_negadas) SetChave(0);
    m_negadas = situacoes;
}

void LogicaEditChavePVDAV::SetPonteiroFilial(uint32_t ponteiro) {
    if (ponteiro != m_filial) SetChave(0);
    m_filial = ponteiro;
}

bool LogicaEditChavePVDAV::LeDocumento(uint64_t chave, uint16_t partes,
                                       CQHDadosPVDAV* documento) {
    T_Lista<CQHDadosPVDAV> lista;
    // A failed read and an empty result both give false and leave the caller's record untouched.
    // Passing null only asks whether the document exists.
    if (m_dados.GetConexoes()->LePonteirosPVDAV(1, &chave, &lista, partes) < 0 ||
        lista.GetQuantidade() == 0)
        return false;
    if (documento) *documento = lista.GetRef(0);
    return true;
}

// Only the existence of the document is tested here, and only while validation is on; kind, branch
// and situation are left to Existe. A key that can't be read changes the state but not the text.
// The label is refreshed last because GetStaticText depends on the state.
void LogicaEditChavePVDAV::SetChave(uint64_t chave) {
    m_edit.SetChaveAtual(chave);
    if (chave == 0) {
        m_edit.SetTextoJanela(m_edit.GetTextoDefault());
        m_edit.SetEstado(ModeloEditChave::Vazio);
    } else if (m_edit.GetValidarConteudo() && !LeDocumento(chave, 1, nullptr)) {
        m_edit.SetEstado(ModeloEditChave::Vazio);
    } else {
        m_edit.SetTextoJanela(CQHChaveComposta::ChaveCompostaToString(chave));
        m_edit.SetEstado(ModeloEditChave::Encontrado);
    }
    m_edit.SetStaticText();
}

uint64_t LogicaEditChavePVDAV::GetChave(CQHDadosPVDAV* documento) {
    CQHDadosPVDAV doc;
    if (m_edit.GetEstado() == ModeloEditChave::Encontrado) {
        // The key comes from the text on show. With validation on, the document is read again and
        // its own key returned; with it off, the record gets the key and nothing else.
        const uint64_t chave = ChaveDoTexto(m_edit.GetText());
        if (chave == 0) {
            if (documento) *documento = doc;
            return 0;
        }
        if (m_edit.GetValidarConteudo())
            LeDocumento(chave, 1, &doc);
        else
            doc.SetChaveCompostaPVDAV(chave);
    }
    if (documento) *documento = doc;
    return doc.GetChaveCompostaPVDAV();
}

bool LogicaEditChavePVDAV::Existe(const std::string& texto) {
    if (!m_edit.GetValidarConteudo()) return true;
    const uint64_t chave = ChaveDoTexto(texto);
    // Text that gives no key is not refused here, since there is no document to look for.
    if (chave == 0) return true;
    CQHDadosPVDAV doc;
    if (!LeDocumento(chave, 1, &doc)) return false;
    if ((doc.GetTipoPVDAV() & m_tipos) == 0) return false;
    if (m_filial != 0 && doc.GetPonteiroFilial() != m_filial) return false;
    const uint8_t situacao = doc.GetSituacao();
    // A required mask replaces the denied one: one shared bit is enough. Otherwise some bit
    // outside the denied mask must be set: with 8 denied, 10 leaves 2 and passes, 8 leaves 0 and
    // fails. A situation of 0 fails under either rule.
    if (m_exigidas != 0) return (situacao & m_exigidas) != 0;
    // A denied bit beside another bit still passes when typed.
    return (situacao & static_cast<uint8_t>(~m_negadas)) != 0;
}

std::string LogicaEditChavePVDAV::GetStaticText() {
    if (m_edit.GetEstado() != ModeloEditChave::Encontrado) return {};
    CQHDadosPVDAV doc;
    // An edit that takes only pre-sales needs no label to tell the kinds apart.
    if (GetChave(&doc) == 0 || m_tipos == CQHDadosPVDAV::kTipoPV) return {};
    return doc.GetTipoPVDAV() == CQHDadosPVDAV::kTipoDAV ? "Orçamento" : "Ordem de Serviço";
}

void LogicaEditChavePVDAV::MandaMensagem() {
    int32_t numero = 0;
    switch (m_tipos) {
        case 1: numero = 121; break;
        case 2: numero = 152; break;
        case 4: numero = 431; break;
        case 6: numero = 451; break;
        // Other combinations, such as 3 or 7, show no message, but the key is still cleared below.
        default: break;
    }
    if (numero) MostraMensagem(nullptr, numero, MB_OK | MB_ICONWARNING);
    SetChave(0);
}

std::string LogicaEditChavePVDAV::TituloConsulta(uint8_t tipos) {
    std::string t = "Consulta ";
    if (tipos & CQHDadosPVDAV::kTipoPV) t += "Pré-Venda/";
    if (tipos & CQHDadosPVDAV::kTipoDAV) t += "DAV/";
    if (tipos & CQHDadosPVDAV::kTipoDAVOS) t += "DAV-OS/";
    const auto i = t.find_first_not_of('/');
    const auto f = t.find_last_not_of('/');
    // Cuts the slash left after the last kind: 6 builds "Consulta DAV/DAV-OS/" and returns
    // "Consulta DAV/DAV-OS".
    return i == std::string::npos ? std::string() : t.substr(i, f - i + 1);
}

void LogicaEditChavePVDAV::OnConsulta() {
    if (!m_permiteConsulta || !CFabricaTelas::Existe(IDD_CONSULTA_PVDAV)) return;
    CQHBufferDados* conexoes = m_dados.GetConexoes();
    _REG_QH_FILTRO_PVDAVPS filtro{};
    filtro.TiposPVDAV = m_tipos;
    filtro.SituacaoIncluida = m_exigidas;
    filtro.SituacaoExcluida = m_negadas;
    filtro.PonteiroFilial = m_filial;
    _REG_QH_LISTA_CHAVE_COMPOSTAPS chaves{};
    long s = conexoes->BuscaPonteirosPVDAV(filtro, &chaves);
    if (s < 0)
        ReportaErroFatal(static_cast<uint32_t>(s), 372013,
                         static_cast<int32_t>(conexoes->GetUltimoErro()->GetCodigoServidor()),
                         kFonte, __LINE__, __DATE__);
    T_Lista<CQHDadosPVDAV> documentos;
    s = conexoes->LePonteirosPVDAV(chaves.Quantidade, chaves.Lista, &documentos, 3);
    // The key list is released before the result is checked, so the failing path frees it too.
    LiberaLista(&chaves);
    if (s < 0)
        ReportaErroFatal(static_cast<uint32_t>(s), 373796,
                         static_cast<int32_t>(conexoes->GetUltimoErro()->GetCodigoServidor()),
                         kFonte, __LINE__, __DATE__);

    ConsultaTela consulta;
    // The dialog gets pointers to locals of this method, so they must outlive the call to Abre;
    // the chosen key comes back in consulta.
    consulta.lista = &documentos;
    consulta.modoPreVenda = m_tipos == CQHDadosPVDAV::kTipoPV;
    consulta.titulo = TituloConsulta(m_tipos);
    ContextoTela contexto;
    contexto.empresa = m_dados.GetEmpresa();
    contexto.usuario = m_dados.GetUsuario();
    contexto.sessao = m_dados.GetNumeroSessao();
    contexto.conexoes = conexoes;
    contexto.consulta = &consulta;
    // No result from the screen counts as a cancel, which leaves the edit as it was.
    const int r = CFabricaTelas::Abre(IDD_CONSULTA_PVDAV, contexto).value_or(IDCANCEL);
    if (r < 0) ReportaErroFatal(static_cast<uint32_t>(r), 349097, 1151, "QHDialogEx", 49, __DATE__);
    if (r == IDOK) {
        SetChave(consulta.chaveEscolhida);
        // SetChave can leave the state at Vazio when its read fails; a key picked in the dialog
        // counts as found regardless.
        m_edit.SetEstado(ModeloEditChave::Encontrado);
    }
}
