#pragma once
// CServidorMapaResumo (server code 1156): the only writer of the summary-map
// group of a base, the four files of a movement day
// (vbnucleo/arquivos/RegMapaResumo.h). Stores one map or an uploaded list,
// records which maps reached the central base and what the ERP took, and
// searches and reads maps by their composite keys (day keys of module 513).
// On the central base every written map is handed to the ERP at once.
//
// Results in lists and the line arrays of read maps are array new, freed by
// the receiver (LiberaListas.h). Every operation answers 0x800407C6 before
// its object is initialised.

#include <cstdint>
#include <string>
#include <vector>

#include "vbnucleo/acesso/LiberaListas.h"
#include "vbnucleo/acesso/ListasServidor.h"
#include "vbnucleo/arquivos/RegMapaResumo.h"
#include "vbnucleo/registros/QHCtrlImpressaoMapaResumo.h"
#include "vbnucleo/registros/QHDadosEmissorECF.h"
#include "vbnucleo/registros/QHDadosFiltroRelMapaResumo.h"
#include "vbnucleo/registros/QHDadosMapaResumo.h"
#include "vbnucleo/registros/QHFuncaoGenerica.h"
#include "vbnucleo/registros/QHIntegracaoMapaResumo.h"
#include "vbnucleo/registros/T_Lista.h"
#include "vbnucleo/servidor/RegistrosImpressaoVelmo.h"
#include "vbnucleo/servidor/ServidorDocumentos.h"

class CQHArqBufferMapaResumo;

class CServidorMapaResumo : public CServidorDocumentos {
public:
    static constexpr uint32_t kCodigoServidor = 1156;

    // Read flags of LePonteiros; the header is always read.
    static constexpr uint16_t kLeTotalizadores = 0x02;
    static constexpr uint16_t kLeContadores = 0x04;
    static constexpr uint16_t kLeTudo = 0xFFFF;

    // Bits of IntegracaoPendente of the filter.
    static constexpr uint32_t kPendenteBaseCentral = 0x01;
    static constexpr uint32_t kPendenteFiscal = 0x02;
    static constexpr uint32_t kPendenteContabil = 0x04;
    static constexpr uint32_t kPendenteFinanceiro = 0x08;
    static constexpr uint32_t kPendenteEstoque = 0x10;

    CServidorMapaResumo() = default;
    ~CServidorMapaResumo() override;

    // --- Storage ---
    // Writes one map at chave (0: appended as a new map); *chaveGravada
    // receives the key it was written under.
    long Grava(uint64_t chave, _REG_QH_MAPA_RESUMOPS mapa, uint64_t* chaveGravada);
    // Central base only. IntegradoEstoque of mapas[0] non-zero asks which
    // maps the base holds (resultados[i] = the stored map's Origem, 0 none);
    // otherwise writes each map at the stored map of its ECF and day
    // (resultados[i] = 1). A map without day or ECF is answered 1 and not stored.
    long GravaLista(uint32_t quantidade, const _REG_QH_MAPA_RESUMOPS* mapas, uint8_t* resultados);
    // Local base only: marks the listed maps (those with IntegradoBaseCentral
    // set) as being in the central base.
    long SetIntegracaoBaseServidor(T_Lista<CQHDadosMapaResumo>* lista);
    // Writes the ERP's answers into the maps. A failing element does not
    // stop the others; the first failure is returned.
    long AtualizaStatusIntegracao(uint32_t quantidade,
                                  const _REG_QH_MAPA_RESUMO_STATUS_INTEGRACAOPS* status);
    // No generic function: always E_NOTIMPL.
    long FuncaoGenerica(uint32_t funcao, _REG_QH_FUNCAO_GENERICAPS entrada,
                        _REG_QH_FUNCAO_GENERICAPS** saida);

    // --- Reading and search ---
    long BuscaPonteiros(_REG_QH_FILTRO_MAPA_RESUMOPS filtro,
                        _REG_QH_LISTA_CHAVE_COMPOSTAPS* chaves);
    long BuscaMapaResumo(_REG_QH_FILTRO_MAPA_RESUMOPS filtro, _REG_QH_LISTA_MAPA_RESUMOPS* lista);
    long LePonteiros(uint32_t quantidade, const uint64_t* chaves, _REG_QH_MAPA_RESUMOPS* mapas,
                     uint16_t flags);

    // The composite key of a header position of a day (0 when both are 0).
    static uint64_t ChaveMapa(uint32_t dia, uint32_t posicao);
    // The days a search walks: from the filter, else from the master's
    // visible months, else from 20120101 to the later of 20261231 and today.
    long GetDataFiltro(const _REG_QH_FILTRO_MAPA_RESUMOPS& filtro, uint32_t* inicio, uint32_t* fim);
    bool VerificaFiltroMapaResumo(const REG_QH_MAPA_RESUMO& reg, uint64_t chave,
                                  const _REG_QH_FILTRO_MAPA_RESUMOPS& filtro) const;

    // --- Print of a branch's maps of a day (central base, through the ERP) ---
    // Builds the form's request and has the ERP library print it; resposta
    // receives the library's answer. Nothing is written.
    long ImprimeMapaResumo(_REG_QH_CTRL_IMPRESSAO_MAPA_RESUMOPS controle, std::string* resposta);
    // NumeroRelatorio of the first printing stored for the day and branch;
    // unchanged when there is none.
    long BuscaNumeroRelatorioMap(_REG_QH_CTRL_IMPRESSAO_MAPA_RESUMOPS* controle);
    // Records a printing of the day for the branch.
    long GravaImpressaoMapaResumo(const _REG_QH_CTRL_IMPRESSAO_MAPA_RESUMOPS* controle);
    // The request of ImprimeMapaResumo (QuantidadeAliquotas already set);
    // its lines and entries are array new.
    long CarregaDadosImpressao(_REG_QH_CTRL_IMPRESSAO_MAPA_RESUMOPS controle,
                              REG_VQQH_IMPRESSAO_MAPA_RESUMO_V01* pedido);
    // Appends an empty map for every printer of ecfs that no map names.
    static void AdicionaRestoECFs(T_Lista<CQHDadosMapaResumo>* mapas,
                                  T_Lista<CQHDadosEmissorECF>* ecfs);

    // Copies between the interface records and the disk records.
    void PsToReg(const _REG_QH_MAPA_RESUMOPS& ps, REG_QH_MAPA_RESUMO* reg) const;
    static void RegToPs(const REG_QH_MAPA_RESUMO& reg, _REG_QH_MAPA_RESUMOPS* ps);

private:
    long GravaGeral(uint64_t chave, const _REG_QH_MAPA_RESUMOPS& mapa, uint64_t* chaveGravada,
                    CQHArqBufferMapaResumo* buffer);
    static long GravaTotalizadores(uint16_t quantidade,
                                   const _REG_QH_MAPA_RESUMO_TOTALIZADORPS* linhas,
                                   uint32_t* primeira, uint16_t* escritas,
                                   CQHArqBufferMapaResumo* buffer);
    static long GravaContadores(uint16_t quantidade, const _REG_QH_MAPA_RESUMO_CONTADORPS* linhas,
                                uint32_t* primeira, uint16_t* escritas,
                                CQHArqBufferMapaResumo* buffer);
    static long BuscaChave(uint32_t ecf, uint32_t dia, uint64_t* chave,
                           CQHArqBufferMapaResumo* buffer);
    long EfetuaIntegracao(const std::vector<uint64_t>& chaves);
    static long GravaCabecalho(REG_QH_MAPA_RESUMO* reg, int64_t* posicao,
                               CQHArqBufferMapaResumo* buffer);

    long BuscaPonteirosGeral(const _REG_QH_FILTRO_MAPA_RESUMOPS& filtro,
                             std::vector<uint64_t>* chaves, CQHArqBufferMapaResumo* buffer);
    long LePonteirosGeral(uint32_t quantidade, const uint64_t* chaves, _REG_QH_MAPA_RESUMOPS* mapas,
                          uint16_t flags, CQHArqBufferMapaResumo* buffer) const;
};
