#pragma once
// Everything an emulated fiscal printer keeps between commands: counters,
// totalisers, the day's state, the open coupon and document, the fiscal
// memory (one record per Z), the test controls in force, and the committed
// lengths of its tape and detail-tape files. Saved as a text file of
// "name=value" lines after every command.

#include <cstdint>
#include <string>
#include <vector>

#include "plataforma/TiposWin.h"
#include "plataforma/RegistrosVbDriver.h"
#include "simuladores/ecf/TotalizadoresECF.h"

struct ItemECF {
    std::string codigo, descricao, unidade;
    CY quantidade{}, unitario{}, bruto{}, desconto{};
    CY descontoSubtotal{}, acrescimoSubtotal{};  // share of the coupon's
    uint8_t casasQuantidade = 3, casasUnitario = 2;
    char letra = 'T';  // 'T' (rate), 'F', 'I', 'N'
    int aliquota = -1;
    bool issqn = false;
    bool cancelado = false;
    bool producaoPropria = false;

    // Value left in the item's totaliser.
    CY Liquido() const {
        return Cy(bruto.int64 - desconto.int64 - descontoSubtotal.int64 + acrescimoSubtotal.int64);
    }
};

struct PagamentoECF {
    std::string forma;
    CY valor{};
    uint32_t parcelas = 0;
    CY vinculado{};  // covered by linked vouchers so far
};

struct CupomECF {
    uint32_t coo = 0, ccf = 0;
    uint32_t data = 0, hora = 0, dataMovimento = 0;
    uint8_t fase = 0;  // 0 none, 1 selling, 2 totalised (payments), 3 closed
    bool cancelado = false;
    CY desconto{}, acrescimo{};  // on the subtotal
    std::string cpfCnpj, nome, endereco;
    std::vector<ItemECF> itens;
    std::vector<PagamentoECF> pagamentos;
    std::string texto;  // what was printed of it

    CY Subtotal() const;  // items net of item discounts, before the coupon's
    CY Total() const;
    CY Pago() const;
    std::string Serializa() const;
    bool Desserializa(const std::string& texto);
};

struct DocumentoAbertoECF {
    enum Tipo : uint8_t { Nenhum = 0, Relatorio = 1, Vinculado = 2 };
    Tipo tipo = Nenhum;
    uint16_t indice = 0;  // report index
    uint32_t coo = 0, gnf = 0, grg = 0, cdc = 0;
    uint32_t data = 0, hora = 0;
    std::string texto;
};

// One Z in the fiscal memory.
struct MemoriaFiscalECF {
    REG_VBDRIVER_DADOS_ULTIMA_REDUCAO_Z z{};
    uint32_t dataEmissao = 0, horaEmissao = 0;
    CY vendaBruta{};
};

// One fault to inject: the Nth next call of an operation fails.
struct FalhaProgramadaECF {
    std::string operacao;
    uint32_t restantes = 1;
    uint32_t erro = 0;
};

// Every call of the operation waits this long before it runs.
struct AtrasoProgramadoECF {
    std::string operacao;
    uint32_t milissegundos = 0;
};

// One document of the detail tape (MFD).
struct DocumentoMFD {
    std::string tipo;  // CF, CC, RG, CN, RZ, LX, MF, CA (cancelling a closed coupon)
    uint32_t coo = 0, ccf = 0, gnf = 0, grg = 0, cdc = 0, crz = 0;
    uint32_t dataMovimento = 0, data = 0, hora = 0;
    std::string cupom;  // CupomECF::Serializa of a coupon
    std::string texto;

    std::string Serializa() const;
    bool Desserializa(const std::string& linha);
};

struct EstadoECF {
    std::string numeroSerie;
    uint32_t numeroCaixa = 1, numeroLoja = 1;
    uint32_t dataSoftwareBasico = 0, horaSoftwareBasico = 0;
    std::vector<std::string> cabecalho;  // company lines of the header
    std::string cnpj, ie, im;
    char modo = 'T';

    uint32_t coo = 0, ccf = 0, gnf = 0, grg = 0, cdc = 0, cro = 1, crz = 0;
    TotalizadoresECF tot;

    bool diaAberto = false;          // day opening made
    bool movimentoIniciado = false;  // documents since the last Z
    uint32_t dataMovimento = 0;      // last movement date
    uint32_t dataUltimaRZ = 0, dataEmissaoUltimaRZ = 0, horaEmissaoUltimaRZ = 0;
    bool horarioVerao = false;
    int64_t deslocamento = 0;  // seconds added to the clock seam

    bool ligada = true;
    uint8_t papel = 0;  // 0 normal, 1 near its end, 2 out
    bool gavetaAberta = false;
    int64_t instanteGaveta = 0;  // seconds of the printer clock

    CupomECF cupom;        // open coupon (fase 1 or 2)
    CupomECF ultimoCupom;  // last one closed or cancelled today
    bool vinculoPermitido = false;
    DocumentoAbertoECF documento;
    std::vector<MemoriaFiscalECF> memoriaFiscal;
    std::vector<FalhaProgramadaECF> falhas;
    std::vector<AtrasoProgramadoECF> atrasos;
    int64_t tamanhoBobina = 0, tamanhoMFD = 0;

    std::string Serializa() const;
    bool Desserializa(const std::string& texto);
};
