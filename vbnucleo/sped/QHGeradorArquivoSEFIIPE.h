#pragma once
// CQHGeradorArquivoSEFIIPE: the SEF II file "SEFIIPE.txt" of one branch and
// period: the 0000 line, a C550 line (with a C560 per item) per coupon of
// the manual-sale and coupon screens, and a C600 group (C605, C610, C615)
// per other coupon. Reads through its data connection, builds the lines in
// memory and writes the file whole; on false the cause stands in the
// connection's last error and no file was written.

#include <cstdint>
#include <string>

#include "vbnucleo/acesso/CursorCupomFiscal.h"
#include "vbnucleo/acesso/ListasServidor.h"
#include "vbnucleo/geradores/QHGeradorArquivo.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosAtoCotepe.h"
#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbnucleo/registros/QHDadosMapaResumo.h"
#include "vbnucleo/sped/CacheMapaResumo.h"

class CQHDadosCliente;
class CQHDadosCupom;
class CQHDadosCupomItem;

#pragma pack(push, 1)
// The argument of GerarArquivo.
struct REG_QH_FILTRO_SEF {
    uint32_t PonteiroFilial;
    uint32_t DataInicial;  // yyyymmdd
    uint32_t DataFinal;    // yyyymmdd
};
#pragma pack(pop)
VB_TAMANHO(REG_QH_FILTRO_SEF, 12);

// The values of one coupon for C600 and C605, numbered 1 to 16 in order.
struct REG_QH_SEF_VALORES_CFC600 {
    CURRENCY ProdutosCancelados;     // 1
    CURRENCY ProdutosDescontos;      // 2
    CURRENCY ProdutosAcrescimos;     // 3
    CURRENCY ServicosTributados;     // 4
    CURRENCY BaseICMS;               // 5
    CURRENCY ValorICMS;              // 6
    CURRENCY ProdutosIsentos;        // 7
    CURRENCY ProdutosNaoTributados;  // 8
    CURRENCY ProdutosSubstituicao;   // 9
    CURRENCY ServicosCancelados;     // 10
    CURRENCY ServicosDescontos;      // 11
    CURRENCY ServicosAcrescimos;     // 12
    CURRENCY ValorISS;               // 13
    CURRENCY BaseISS;                // 14
    CURRENCY ServicosIsentos;        // 15
    CURRENCY Reservado;              // 16, always 0
};

class CQHGeradorArquivoSEFIIPE : public CQHGeradorArquivo {
public:
    CQHGeradorArquivoSEFIIPE();
    ~CQHGeradorArquivoSEFIIPE() override;
    CQHGeradorArquivoSEFIIPE(const CQHGeradorArquivoSEFIIPE&) = delete;
    CQHGeradorArquivoSEFIIPE& operator=(const CQHGeradorArquivoSEFIIPE&) = delete;

    // Gathers the data and writes the file; true when it was written.
    bool GerarArquivo(REG_QH_FILTRO_SEF filtro);
    // "SEFIIPE.txt" in the company's fiscal files folder; empty when the
    // company code is refused.
    std::string GetNomeArquivo() override;
    static std::string Separador() { return "|"; }

    // The coupon's sixteen values (the ISS of a service item counted once,
    // from its rate).
    static REG_QH_SEF_VALORES_CFC600 GetValoresCupom(const CQHDadosCupom& cupom);
    // The item's tax situation code with 10, 30 and 70 written 00, 40 and
    // 20 after the origin digit (a two-digit code takes origin 0); cut
    // after 4 characters.
    static void AdicionaCST(std::string& linha, const std::string& codigo);
    // An item's CST before AdicionaCST: a service's 090, as the EFD groups it;
    // for an item stored without one, the code of its tax situation.
    static std::string CstDoItem(const CQHDadosCupomItem& item);

private:
    friend struct AcessoSEFIIPE;  // the tests reach the steps

    long CarregarDadosEmpresa();
    bool MontarRegistro_0000();
    bool MontarRegistro_C550();
    bool MontarRegistro_C600();
    bool AdicionaLinhas0000();
    bool AdicionaLinhasC550();
    bool AdicionaLinhasC560(const CQHDadosCupom& cupom);
    bool AdicionaLinhasC600();
    bool AdicionaLinhasC605(const REG_QH_SEF_VALORES_CFC600& valores);
    bool AdicionaLinhasC610(const CQHDadosCupom& cupom, bool comC615);
    bool AdicionaLinhasC615(const CQHDadosCupom& cupom, const CQHDadosCupomItem& item);
    bool GravaArquivo();
    void AdicionaLinha(const std::string& linha);
    // The coupon at position i, with its items; false when it was not read.
    // The coupon of m_posicoes[i], read a batch at a time; lasts until the next.
    bool LeCupom(uint32_t i, const CQHDadosCupom** cupom);
    void LiberaPosicoes();
    // The buyer: the coupon's client, else the branch's integration client
    // (an empty record when neither is set).
    bool LeComprador(const CQHDadosCupom& cupom, CQHDadosCliente* cliente);
    // The C560 and C610 lines' first eleven fields after the code.
    bool AdicionaItem(std::string& linha, const CQHDadosCupomItem& item);
    bool Confere(long resultado, int operacao);
    // A cancelled coupon; an item cancelled on its own, whose value is in no
    // total but the cancelled ones.
    static bool Cancelado(const CQHDadosCupom& cupom);
    static bool ItemCancelado(const CQHDadosCupomItem& item);
    // value times rate through VarCyMul, then divided by 100 in doubles.
    static CURRENCY Imposto(CURRENCY valor, CURRENCY aliquota);

    uint32_t m_filial = 0;
    uint32_t m_dataInicial = 0;
    uint32_t m_dataFinal = 0;
    CQHDadosFilial m_dadosFilial;
    CQHDadosAtoCotepe m_atoCotepe;
    _REG_QH_LISTA_POSICAO_CUPOMPS m_posicoes{};
    // The coupons with their items (read selector 3).
    CCursorCupomFiscal m_cursor{3};
    CCacheMapaResumo m_mapas;
    // The file's lines, each with its CR LF, kept as one text: a month's
    // file is written whole without a second copy of it.
    std::string m_conteudo;
};
