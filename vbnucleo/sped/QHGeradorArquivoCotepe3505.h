#pragma once
// The LFPD file of Ato COTEPE/ICMS 35/05 ("AtoCotepe3505.txt"): one branch
// and period, blocks 0, A, B, C, D, E, H, 8 and 9, one "|"-separated register
// per line ending in CR LF, not signed. Invoices come from the ERP, coupons
// from the till's store; block 0 lists the participants, products and natures
// the other blocks met. Any failed read ends the generation with false and no
// file; the file is written whole under a temporary name and renamed.

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "vbnucleo/acesso/ListasServidor.h"
#include "vbnucleo/geradores/QHGeradorArquivo.h"
#include "vbnucleo/registros/QHDadosAtoCotepe.h"
#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbnucleo/registros/QHDadosNaturezaOperacao.h"
#include "vbnucleo/registros/QHDadosNotaFiscal.h"
#include "vbnucleo/sped/CacheMapaResumo.h"
#include "vbnucleo/sped/LinhasBloco.h"

class CQHDadosCliente;
class CQHDadosEmissorECF;
struct AcessoCotepe3505;

class CQHGeradorArquivoCotepe3505 : public CQHGeradorArquivo {
public:
    // The counted register kinds, in the order of their 9900 lines.
    enum TipoRegistro : int {
        R0000,
        R0001,
        R0005,
        R0015,
        R0020,
        R0100,
        R0125,
        R0150,
        R0175,
        R0200,
        R0400,
        R0990,
        RA001,
        RA020,
        RA200,
        RA300,
        RA350,
        RA990,
        RB001,
        RB990,
        RC001,
        RC020,
        RC300,
        RC550,
        RC600,
        RC990,
        RD001,
        RD990,
        RE001,
        RE990,
        RH001,
        RH020,
        RH990,
        R8001,
        R8990,
        R9001,
        R9900,
        R9999,
    };
    static constexpr int kQuantidadeTipos = 38;

    CQHGeradorArquivoCotepe3505();
    ~CQHGeradorArquivoCotepe3505() override;
    CQHGeradorArquivoCotepe3505(const CQHGeradorArquivoCotepe3505&) = delete;
    CQHGeradorArquivoCotepe3505& operator=(const CQHGeradorArquivoCotepe3505&) = delete;

    std::string GetNomeArquivo() override;
    // Branch position and the period (yyyymmdd); true when the file was written.
    bool GerarArquivo(uint32_t filial, uint32_t dataInicial, uint32_t dataFinal);

    // The register code of a kind; empty for any other value.
    static std::string GetNomeTipoRegistro(int tipo);

private:
    friend struct AcessoCotepe3505;  // the tests reach the counters and lookups
    enum Bloco { B0, BA, BB, BC, BD, BE, BH, B8, B9, kBlocos };

    long CarregarDadosEmpresa();
    void InicializarContador();
    void AdicionaRegistroContador(TipoRegistro tipo);
    uint32_t GetRegistroContador(TipoRegistro tipo) const;
    void Adiciona(Bloco bloco, TipoRegistro tipo, std::string linha);
    void AdicionaCabeca(Bloco bloco, TipoRegistro tipo, std::string linha);
    void AdicionaLinha(Bloco bloco, const std::string& linha);
    bool Confere(long resultado, int operacao);
    bool GravarArquivo();

    bool MontarBloco_0();
    bool MontarRegistro_0000();
    bool MontarRegistro_0005();
    bool MontarRegistro_0015();
    bool MontarRegistro_0020();
    bool MontarRegistro_0100();
    bool MontarRegistro_0125();
    bool MontarRegistro_0150();
    void MontarRegistro_0175(const CQHDadosCliente& cliente);
    bool MontarRegistro_0200();
    bool MontarRegistro_0400();
    bool MontarRegistro_0990();

    bool MontarBloco_A();
    bool MontarRegistro_A020();
    bool MontarRegistro_A200(const CQHDadosNotaFiscalItem& item);
    bool MontarRegistro_A300();
    bool MontarRegistro_A350();
    bool MontarBloco_B();
    bool MontarBloco_C();
    bool MontarRegistro_C020();
    bool MontarRegistro_C300(const CQHDadosNotaFiscalItem& item);
    bool MontarRegistro_C550();
    bool MontarRegistro_C600();
    bool MontarBloco_D();
    bool MontarBloco_E();
    bool MontarBloco_H();
    bool MontarBloco_8();
    bool MontarBloco_9();

    // Invoices of the branch and period: goods (block C) or services (A).
    bool BuscaNotas(bool servicos, T_Lista<CQHDadosNotaFiscal>* notas);
    bool Participante(uint32_t numero, CQHDadosCliente* cliente);
    // Product and unit of an invoice item, and its line's common fields.
    bool ItemNota(TipoRegistro tipo, const CQHDadosNotaFiscalItem& item, std::string* linha);
    // By code (cached, listed in 0400); an empty code is an empty nature.
    bool GetNaturezaOperacao(const std::string& codigo, uint32_t data,
                             CQHDadosNaturezaOperacao* natureza);
    // By the ERP CFOP pointer (not cached, not listed); not found is empty.
    bool GetNaturezaOperacao(uint32_t cfop, uint32_t data, CQHDadosNaturezaOperacao* natureza);
    bool GetMapaResumo(uint32_t ecf, uint32_t data, CQHDadosMapaResumo* mapa);

    // Walks the coupons: reads each (false when it cannot be read or answers
    // none) and hands those of the register's origins to `trata`.
    template <class Trata>
    bool ParaCadaCupom(bool telaVenda, Trata trata);
    bool ClienteCupom(const CQHDadosCupom& cupom, CQHDadosCliente* cliente);
    bool Emissor(const CQHDadosCupom& cupom, uint8_t detalhe, CQHDadosEmissorECF* emissor);

    uint32_t DataInicial = 0;
    uint32_t DataFinal = 0;
    uint32_t PonteiroFilial = 0;
    // Each block's lines, CR LF included, as a few large pieces: a block
    // costs about its bytes (a single buffer grown by doubling held up to
    // three times them while it grew), and the file is written from the
    // pieces as they are.
    std::array<CLinhasBloco, kBlocos> m_blocos;
    std::array<uint32_t, kQuantidadeTipos> m_contadores{};
    CQHDadosFilial DadosFilial;
    CQHDadosAtoCotepe DadosAtoCotepe;
    _REG_QH_LISTA_POSICAO_CUPOMPS PosicoesCupons{};
    std::set<uint32_t> m_participantes;
    std::set<uint32_t> m_produtos;
    CCacheMapaResumo m_mapas;
    struct Natureza {
        std::string codigo;  // the digits looked up
        CQHDadosNaturezaOperacao natureza;
    };
    std::vector<Natureza> m_naturezas;
    std::string m_nomeArquivo;
};
