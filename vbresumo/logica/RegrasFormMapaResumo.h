#pragma once
// The rules of VbResumo's form without a window: the empty partial
// totalisers of a chosen printer, the net sale, the control a refused save
// points at, the existing-map check and "Ler MFD" (the last Z read from the
// printer). Messages go through the presenter; the form hands in what it
// must do to its pages and list as callbacks.

#include <cstdint>
#include <functional>
#include <memory>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/QHDadosMapaResumo.h"
#include "vbnucleo/registros/T_Lista.h"

class CQHAcesso;
class CQHBufferDados;
class CQHDadosEmissorECF;

using ListaTotalizadoresMapa = T_Lista<CQHDadosMapaResumoTotalizador>;

// The three grids' lines.
struct ListasTotalizadoresMapa {
    ListaTotalizadoresMapa icms;
    ListaTotalizadoresMapa iss;
    ListaTotalizadoresMapa naoFiscais;
};

// One empty line per rate of the printer in its order (kind not 0: ISS,
// type 13; else ICMS, type 6; sequences from 1 within each), and the
// non-fiscal "Sangria" and "Suprimento" (type 2, sequence 0).
ListasTotalizadoresMapa TotalizadoresDoECF(const CQHDadosEmissorECF& ecf);

// Venda Líquida = Venda Bruta − the ICMS and ISS cancellations and
// discounts, on the four-decimal amounts as they are (nothing rounded).
CY CalculaVendaLiquida(CY bruta, CY cancelamentoICMS, CY descontoICMS, CY cancelamentoISS,
                       CY descontoISS);

// The general page's control of a refused save's field number (1 branch ..
// 8 emission time); 0 for any other.
int ControleDoCampoErro(uint16_t campo);

// Shows the message number the connection's last error holds, as a warning.
void AvisoUltimoErro(CQHAcesso& conexao);

// What the existing-map check does to the screen.
struct AcoesMapaExistente {
    // The document's question 185 (true: the edited map may be left).
    std::function<bool()> confirmaAbandono;
    // Selects the list line of a key; its row, 0 when the list lacks it.
    std::function<long(uint64_t)> selecionaMapa;
    // Puts the document's ECF and movement date back in the fields.
    std::function<void()> restaura;
};

// The maps of a printer and day (filter with only those); negative status
// on failure.
long BuscaMapasDia(CQHAcesso& conexao, uint32_t ecf, uint32_t data,
                   T_Lista<CQHDadosMapaResumo>& mapas);

// True unless the search failed. When the day and printer have a map,
// existe is set and, when the edited map may be left, that map's line is
// selected; a map the list does not hold (outside its filter) shows 362
// and, like a refusal, puts the document's ECF and date back.
bool VerificaMapaExistente(CQHAcesso& conexao, uint32_t data, uint32_t ecf, bool& existe,
                           const AcoesMapaExistente& acoes);

// A printer chosen (position p, 0 for none): the grids' new lines, or
// nothing when they stay (a map of the day exists, or a failure was shown).
bool CarregaTotalizadoresECF(CQHBufferDados& conexao, uint32_t ecf, uint32_t data,
                             const AcoesMapaExistente& acoes, ListasTotalizadoresMapa& listas);

// What "Ler MFD" needs of the printer: CQHAcessoECF has all of it.
class IAcessoLeituraMFD {
public:
    virtual ~IAcessoLeituraMFD() = default;
    // Company, user and session, the document's connection, then the access
    // with the printer's record and payment forms.
    virtual bool InicializaAcesso() = 0;
    virtual bool AplicarConsistenciasUtilizacao() = 0;
    virtual unsigned long GetDataMovimentoUltimaReducaoZ() = 0;
    virtual uint32_t GetPonteiroECF() = 0;
    virtual bool CarregarDadosMapaResumo(CQHDadosMapaResumo* mapa) = 0;
    // The message number the access left in its last error record.
    virtual uint32_t GetAviso() = 0;
};

// "Ler MFD" after the form's own checks: question 361, then the reading on
// an access made for it alone (destroyed on every path). True with the map
// read, marked Origem 0, for the pages to show; nothing is stored.
// inclusao: a new map is on the form; dataTela: its movement date field.
bool LerMFD(const std::function<std::unique_ptr<IAcessoLeituraMFD>()>& criaAcesso,
            CQHAcesso& conexao, bool inclusao, uint32_t dataTela, CQHDadosMapaResumo& lido);
