/*
 * Decides what the summary map's form does when a printer is chosen, a save is refused or the
 * printer's last Z is read. Choosing a printer first looks for a map of that printer and day, and
 * builds new grid lines only when there is none. Reading the printer goes through question,
 * access, checks and date before any map is handed back. These functions keep no state: results
 * leave by reference, and screen changes go through the caller's callbacks.
 */
#include "vbresumo/logica/RegrasFormMapaResumo.h"

#include <cstring>

#include "vbnucleo/acesso/QHAcesso.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/registros/QHDadosEmissorECF.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbnucleo/registros/QHDadosFiltroRelMapaResumo.h"

namespace {

constexpr uint32_t kAviso = MB_OK | MB_ICONWARNING;

void Aviso(int32_t numero) { MostraMensagem(numero, kAviso); }

CQHDadosMapaResumoTotalizador Linha(uint8_t tipo, uint8_t sequencia, CY aliquota,
                                    const std::string& descricao) {
    CQHDadosMapaResumoTotalizador t;
    t.Limpar();
    t.SetTipo(tipo);
    t.SetSequencia(sequencia);
    t.SetAliquota(aliquota);
    t.SetDescricao(descricao);
    return t;
}

}  // namespace

// Each list numbers its own lines, taking its count before the addition plus one: rates 18 ICMS, 5
// ISS, 12 ICMS become ICMS 1, ISS 1, ICMS 2. The two non-fiscal lines come even for a printer with
// no rates.
ListasTotalizadoresMapa TotalizadoresDoECF(const CQHDadosEmissorECF& ecf) {
    ListasTotalizadoresMapa listas;
    for (int i = 0; i < static_cast<int>(ecf.GetQuantidadeAliquota()); ++i) {
        const auto& a = ecf.GetRefAliquota(i);
        if (a.GetTipoAliquota() != 0) {
            listas.iss.Adiciona(Linha(CQHDadosMapaResumoTotalizador::kAliquotaISSQN,
                                      static_cast<uint8_t>(listas.iss.GetQuantidade() + 1),
                                      a.GetAliquota(), ""));
        } else {
            listas.icms.Adiciona(Linha(CQHDadosMapaResumoTotalizador::kAliquotaICMS,
                                       static_cast<uint8_t>(listas.icms.GetQuantidade() + 1),
                                       a.GetAliquota(), ""));
        }
    }
    listas.naoFiscais.Adiciona(
        Linha(CQHDadosMapaResumoTotalizador::kOperacaoNaoFiscal, 0, CY{}, "Sangria"));
    listas.naoFiscais.Adiciona(
        Linha(CQHDadosMapaResumoTotalizador::kOperacaoNaoFiscal, 0, CY{}, "Suprimento"));
    return listas;
}

CY CalculaVendaLiquida(CY bruta, CY cancelamentoICMS, CY descontoICMS, CY cancelamentoISS,
                       CY descontoISS) {
    // Plain integer subtraction: 10000000 − 50000 − 100000 − 0 − 25000 = 9825000, or 982,50.
    // Deductions above the gross sale give a negative result, which is not clamped.
    CY r;
    r.int64 = bruta.int64 - cancelamentoICMS.int64 - descontoICMS.int64 - cancelamentoISS.int64 -
              descontoISS.int64;
    return r;
}

int ControleDoCampoErro(uint16_t campo) {
    // The field number is the index, so field 2 gives 1027; slot 0 is there to keep the numbers
    // aligned.
    static constexpr int kControles[] = {0, 1024, 1027, 1049, 1038, 1040, 1036, 1051, 1053};
    return campo < std::size(kControles) ? kControles[campo] : 0;
}

void AvisoUltimoErro(CQHAcesso& conexao) {
    Aviso(static_cast<int32_t>(conexao.GetUltimoErro()->GetCodigoErro()));
}

long BuscaMapasDia(CQHAcesso& conexao, uint32_t ecf, uint32_t data,
                   T_Lista<CQHDadosMapaResumo>& mapas) {
    _REG_QH_FILTRO_MAPA_RESUMOPS filtro;
    // The structure starts with indeterminate contents, so it is zeroed before the three fields
    // are set. The same date at both ends makes the range a single day.
    std::memset(&filtro, 0, sizeof filtro);
    filtro.PonteiroECF = ecf;
    filtro.DataInicial = data;
    filtro.DataFinal = data;
    return conexao.BuscaMapaResumo(filtro, &mapas);
}

bool VerificaMapaExistente(CQHAcesso& conexao, uint32_t data, uint32_t ecf, bool& existe,
                           const AcoesMapaExistente& acoes) {
    // Set before the early returns, so the caller's old value doesn't survive them.
    existe = false;
    // With no date or no printer there is nothing to look for, and no search is made.
    if (data == 0 || ecf == 0) return true;
    T_Lista<CQHDadosMapaResumo> mapas;
    if (BuscaMapasDia(conexao, ecf, data, mapas) < 0) return false;
    if (mapas.GetQuantidade() == 0) return true;
    existe = true;
    // A missing callback counts as a refusal. When several maps match, the first one is offered.
    if (acoes.confirmaAbandono && acoes.confirmaAbandono()) {
        const uint64_t chave = mapas.GetRef(0).GetChaveCompostaMapaResumo();
        // A non-zero row means the list has moved to the other map, so returning here keeps the
        // old ECF and date from being put back over it.
        if (acoes.selecionaMapa && acoes.selecionaMapa(chave) != 0) return true;
        // Outside the list's filter: say so rather than a stale message.
        Aviso(362);
    }
    if (acoes.restaura) acoes.restaura();
    return true;
}

bool CarregaTotalizadoresECF(CQHBufferDados& conexao, uint32_t ecf, uint32_t data,
                             const AcoesMapaExistente& acoes, ListasTotalizadoresMapa& listas) {
    // Emptied before the checks, so after a false return it holds no lines; the caller keeps its
    // grids by not copying it.
    listas = ListasTotalizadoresMapa();
    if (ecf == 0) return true;
    bool existe = false;
    if (!VerificaMapaExistente(conexao, data, ecf, existe, acoes)) {
        AvisoUltimoErro(conexao);
        return false;
    }
    // False without a message of its own: the check above has already dealt with the screen. The
    // search comes before the printer's record is read, so that read is skipped when a map exists.
    if (existe) return false;
    CQHDadosEmissorECF registro;
    if (conexao.LeBufferEmissorECF(ecf, &registro, 255) < 0) {
        AvisoUltimoErro(conexao);
        return false;
    }
    listas = TotalizadoresDoECF(registro);
    return true;
}

bool LerMFD(const std::function<std::unique_ptr<IAcessoLeituraMFD>()>& criaAcesso,
            CQHAcesso& conexao, bool inclusao, uint32_t dataTela, CQHDadosMapaResumo& lido) {
    // No is the default button, and any answer but Yes ends here, before an access is created.
    if (MostraMensagem(361, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES) return false;
    std::unique_ptr<IAcessoLeituraMFD> ecf = criaAcesso ? criaAcesso() : nullptr;
    // A missing factory, a null access and a failed start share message 31.
    if (!ecf || !ecf->InicializaAcesso()) {
        Aviso(31);
        return false;
    }
    if (!ecf->AplicarConsistenciasUtilizacao()) {
        Aviso(static_cast<int32_t>(ecf->GetAviso()));
        return false;
    }
    const uint32_t dataZ = static_cast<uint32_t>(ecf->GetDataMovimentoUltimaReducaoZ());
    if (dataZ == 0) {
        Aviso(360);
        return false;
    }
    // A new map takes its day from the printer, so the screen's date is ignored and that day must
    // be free. A map already on the form must have the Z's own date instead, and no search is
    // made.
    if (inclusao) {
        T_Lista<CQHDadosMapaResumo> mapas;
        if (BuscaMapasDia(conexao, ecf->GetPonteiroECF(), dataZ, mapas) < 0) {
            AvisoUltimoErro(conexao);
            return false;
        }
        if (mapas.GetQuantidade() > 0) {
            Aviso(362);
            return false;
        }
    } else if (dataTela != dataZ) {
        Aviso(298);
        return false;
    }
    CQHDadosMapaResumo mapa;
    if (!ecf->CarregarDadosMapaResumo(&mapa)) {
        Aviso(static_cast<int32_t>(ecf->GetAviso()));
        return false;
    }
    // Overrides whatever origin the access set. The caller's map is assigned last, so a failure on
    // the way leaves it untouched.
    mapa.SetOrigem(0);
    lido = mapa;
    return true;
}
