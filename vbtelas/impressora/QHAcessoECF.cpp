/*
 * Takes the printer through the driver connection, loads the database records that belong to its
 * serial, and answers questions about its dates. InicializaAcesso releases what was held, takes
 * the printer again, and then CarregarDadosEmissorECF goes from the serial to the ECF record and
 * from there to the branch records. DataMovimentacao merges the printer's dates with the last
 * control record and keeps the result in m_datas, which DatasEmCache reuses until a forced read or
 * FinalizaAcesso. AtualizaInformacoesEmissorECF goes the other way and writes the printer's
 * identity into the database.
 */
#include "vbtelas/impressora/QHAcessoECF.h"

#include <cstring>

#include "vbnucleo/registros/QHDadosErro.h"
#include "vbnucleo/registros/QHFiltrosMestre.h"
#include "vbnucleo/registros/QHInfoEmissorECF.h"

namespace {

// A bounded copy: a text that fills the field keeps no terminating zero.
void CopiaCampo(char* campo, std::size_t largura, const std::string& texto) {
    std::memcpy(campo, texto.data(), texto.size() < largura ? texto.size() : largura);
}

}  // namespace

CQHAcessoECF::CQHAcessoECF() : m_conexao(DriverImpressora::CriaConexao()) {}

// Finaliza runs here and not only in the base destructor, because a virtual call made during it
// still reaches this class's OnFinaliza while m_conexao and the records exist.
CQHAcessoECF::~CQHAcessoECF() {
    Finaliza();
    // A connection still holding the printer (never initialised, or a failed
    // initialisation) lets it go before it is destroyed.
    if (m_conexao) m_conexao->LiberarImpressora();
}

long CQHAcessoECF::OnFinaliza() {
    FinalizaAcesso();
    return CQHBaseParaRotinas::OnFinaliza();
}

bool CQHAcessoECF::SetErroImpressora() {
    CQHDadosErro* erro = GetConexoes()->GetUltimoErro();
    // Cleared first, so that nothing of an earlier error stays beside the driver's number.
    erro->Limpar();
    erro->SetAviso(static_cast<uint32_t>(m_conexao->GetCodigoUltimoErro()), 0);
    return false;
}

bool CQHAcessoECF::SetAviso(uint32_t numero) {
    GetConexoes()->GetUltimoErro()->SetAviso(numero, 0);
    return false;
}

// m_inicializado turns true only after the last load succeeds; a failure halfway leaves it false
// although the printer may already be taken.
bool CQHAcessoECF::InicializaAcesso(bool somenteNumeroSerie, bool carregaFormasPagamento) {
    if (!FinalizaAcesso() ||
        !m_conexao->InstanciarImpressora(CQHConexaoImpressora::FabricanteNenhum)) {
        return SetErroImpressora();
    }
    if (!CarregarDadosEmissorECF(somenteNumeroSerie)) return false;
    if (carregaFormasPagamento && !CarregarFormasPagamentoProgamadas()) return false;
    m_datas = REG_QH_DATAS_ECF();
    m_inicializado = true;
    return true;
}

bool CQHAcessoECF::FinalizaAcesso() {
    // A refused release returns before anything is cleared, so the records and m_inicializado
    // still describe the printer that is held.
    if (!m_conexao->LiberarImpressora()) return false;
    m_mestre.Limpar();
    m_mestreFilial.Limpar();
    m_emissor.Limpar();
    m_filial.Limpar();
    m_formas.clear();
    m_indicesRelatorio.clear();
    m_datas = REG_QH_DATAS_ECF();
    m_inicializado = false;
    return true;
}

bool CQHAcessoECF::CarregarDadosEmissorECF(bool somenteNumeroSerie) {
    std::string serie;
    if (!m_conexao->VerificarImpressoraLigada() || !m_conexao->NumeroSerie(serie)) {
        return SetErroImpressora();
    }
    // In this short form only the serial in m_emissor is filled; the branch pointer and the master
    // records are not loaded.
    if (somenteNumeroSerie) {
        m_emissor.SetNumeroSerial(serie);
        return true;
    }
    CQHBufferDados* conexoes = GetConexoes();
    if (conexoes->LeEmissorECFFromSerial(serie, &m_emissor, 255) < 0) return false;
    // A read that does not fail can still leave a record with another serial, so the serial is
    // compared again, here with case counting.
    if (m_emissor.GetNumeroSerial() != serie) return SetAviso(173);
    if (conexoes->LeBufferMestre(&m_mestre) < 0) return false;
    // The branch pointer comes from the ECF record, so that record must be read before the two
    // branch reads.
    if (conexoes->LeMestreFilial(m_emissor.GetPonteiroFilial(), &m_mestreFilial, 1) < 0) {
        return false;
    }
    return conexoes->LeFilial(m_emissor.GetPonteiroFilial(), &m_filial) >= 0;
}

bool CQHAcessoECF::CarregarFormasPagamentoProgamadas() {
    m_formas.clear();
    REG_VBDRIVER_LISTA_FORMA_PAGAMENTO lista{};
    if (!m_conexao->VerificarFormasPagamentoMFD(lista)) return SetErroImpressora();
    for (uint32_t i = 0; i < lista.Quantidade; ++i) {
        const char* nome = lista.Lista[i].Nome;
        // strnlen stops at the field's width, since a name may fill it without a terminating zero.
        m_formas.emplace_back(nome, strnlen(nome, sizeof lista.Lista[i].Nome));
    }
    delete[] lista.Lista;
    return true;
}

// Without forcar a filled cache answers and the printer is not asked. On failure datas is left
// zeroed, while m_datas keeps its earlier dates because it is written only at the end.
bool CQHAcessoECF::DataMovimentacao(REG_QH_DATAS_ECF& datas, bool forcar) {
    datas = REG_QH_DATAS_ECF();
    if (!forcar && CacheDatasPreenchido()) {
        datas = m_datas;
        return true;
    }
    CQHDadosControleEmissorECF controle;
    if (!GetDadosUltimoControle(&controle)) return false;
    REG_VBDRIVER_DATA_HORA agora{}, ultimaZ{}, ultimoMovimento{};
    if (!m_conexao->DataHoraAtualImpressora(agora) || !m_conexao->DataMovimentoUltimaRDZ(ultimaZ) ||
        !m_conexao->DataUltimoMovimento(ultimoMovimento)) {
        return SetErroImpressora();
    }
    datas.DataHoraImpressora = CQHDataEx(agora.Data, agora.Hora);
    datas.DataUltimaReducaoZ = CQHDataEx(ultimaZ.Data, ultimaZ.Hora);
    datas.DataUltimoMovimento = CQHDataEx(ultimoMovimento.Data, ultimoMovimento.Hora);

    datas.DataMovimento = datas.DataUltimoMovimento;
    if (datas.DataMovimento.GetData() == 0) {
        datas.DataMovimento = CQHDataEx(controle.GetDataMovimentacao());
    }
    // With no Z date, the day before the last movement stands in: movement 20240310 gives Z
    // 20240309. The movement day then stays later than the Z and survives the test below.
    if (datas.DataUltimaReducaoZ.GetData() == 0) {
        uint32_t base = datas.DataUltimoMovimento.GetData();
        if (base == 0) base = controle.GetDataMovimentacao();
        // With no day at all to derive it from, the Z date stays 0 and the
        // movement date becomes the printer's date below.
        if (base != 0) {
            datas.DataUltimaReducaoZ = CQHDataEx(base);
            datas.DataUltimaReducaoZ.SomaDias(-1);
        }
    }
    // A movement day already closed by a Z gives way to the printer's day: movement and Z both
    // 20240310 with the printer at 20240311 give 20240311.
    if (datas.DataMovimento.GetData() == 0 ||
        datas.DataMovimento.GetData() <= datas.DataUltimaReducaoZ.GetData()) {
        datas.DataMovimento = CQHDataEx(datas.DataHoraImpressora.GetData());
    }
    m_datas = datas;
    return true;
}

bool CQHAcessoECF::DatasEmCache(REG_QH_DATAS_ECF& datas) {
    if (CacheDatasPreenchido()) {
        datas = m_datas;
        return true;
    }
    return DataMovimentacao(datas, false);
}

// Asks the driver directly, past the cache, and returns 0 on failure without setting a warning.
unsigned long CQHAcessoECF::GetDataMovimento() {
    REG_VBDRIVER_DATA_HORA d{};
    return m_conexao->DataUltimoMovimento(d) ? d.Data : 0;
}

unsigned long CQHAcessoECF::GetDataMovimentoUltimaReducaoZ() {
    REG_VBDRIVER_DATA_HORA d{};
    return m_conexao->DataMovimentoUltimaRDZ(d) ? d.Data : 0;
}

// The forced read also refreshes the cache. It needs the last control record too, so 0 can also
// mean that this record could not be read.
unsigned long CQHAcessoECF::GetDataAtualImpressora() {
    REG_QH_DATAS_ECF datas;
    if (!DataMovimentacao(datas, true)) return 0;
    return datas.DataHoraImpressora.GetData();
}

bool CQHAcessoECF::GetDataReferenteReducaoZ(unsigned long& data) {
    REG_QH_DATAS_ECF datas;
    DataMovimentacao(datas, true);
    data = datas.DataHoraImpressora.GetData();
    // Movement later than the last Z is still to be closed, so its day wins: movement 20240310, Z
    // 20240309 and printer 20240311 give 20240310. With the Z at 20240310 the printer's day is
    // given.
    if (datas.DataUltimoMovimento.GetData() > datas.DataUltimaReducaoZ.GetData()) {
        data = datas.DataUltimoMovimento.GetData();
    }
    return true;
}

bool CQHAcessoECF::AtualizaInformacoesEmissorECF() {
    std::string serie, marca, modelo, tipo, versao;
    if (!m_conexao->NumeroSerie(serie) ||
        !m_conexao->MarcaModeloTipoImpressora(marca, modelo, tipo)) {
        return SetErroImpressora();
    }
    if (!m_conexao->VersaoFirmware(versao)) return SetErroImpressora();
    REG_VBDRIVER_DATA_HORA sb{};
    char mfAdicional = 0;
    // The basic software's date and the additional memory mark are optional: when the driver does
    // not give them they go as zero and the update continues, unlike the serial, model and
    // firmware above.
    if (!m_conexao->DataHoraSoftwareBasico(sb)) sb = {};
    if (!m_conexao->IndicadorMFAdicional(mfAdicional)) mfAdicional = 0;

    // Must start zeroed, because CopiaCampo writes only the text's own bytes and leaves the rest
    // of the field as it was.
    _REG_QH_INFO_EMISSOR_ECFPS info{};
    info.DataSB = sb.Data;
    info.HoraSB = sb.Hora;
    CopiaCampo(info.Marca, sizeof info.Marca, marca);
    CopiaCampo(info.Modelo, sizeof info.Modelo, modelo);
    CopiaCampo(info.NumeroSerial, sizeof info.NumeroSerial, serie);
    CopiaCampo(info.VersaoSB, sizeof info.VersaoSB, versao);
    CopiaCampo(info.Tipo, sizeof info.Tipo, tipo);
    info.MFAdicional = static_cast<uint8_t>(mfAdicional);

    CQHBufferDados* conexoes = GetConexoes();
    // A refused update leaves the record the access works with as it was.
    CQHDadosEmissorECF atualizado;
    atualizado.Copiar(&m_emissor);
    if (conexoes->AtualizaEmissorECF(&info, &atualizado) < 0) return false;
    m_emissor.Copiar(&atualizado);
    if (conexoes->EhConexaoLocal()) {
        // The server base learns it too; its answer does not decide anything.
        CQHBaseParaRotinas servidor;
        servidor.SetBaseLocal(false);
        if (servidor.Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao()) == 0) {
            // The server works on a copy, so whatever it changes there does not reach m_emissor.
            CQHDadosEmissorECF copia;
            copia.Copiar(&m_emissor);
            servidor.GetConexoes()->AtualizaEmissorECF(&info, &copia);
        }
    }
    return true;
}
