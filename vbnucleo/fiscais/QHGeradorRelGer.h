#pragma once
// CQHGeradorRelGer: base of the builders of management reports (the 48-column
// texts the fiscal printer prints as relatório gerencial) and the static
// texts they share. The builders only fill a list of entries (an entry may
// hold several lines); the caller hands it to the printer.

class CQHGeradorRelGer {
public:
    virtual ~CQHGeradorRelGer() = default;

    static constexpr const char* kAvisoLegal =
        "NÃO É DOCUMENTO FISCAL - NÃO É VÁLIDO COMO RECIBO E COMO GARANTIA DE MERCADORIA - NÃO "
        "COMPROVA PAGAMENTO";
    static constexpr const char* kAvisoAutenticacao = "É VEDADA A AUTENTICAÇÃO DESSE DOCUMENTO";
    static constexpr const char* kFormatoNumeroCliente =
        "Número %s: %s%sCliente: %s%sCFP/CNPJ: %s%s";
    static constexpr const char* kFormatoObjeto =
        "Descrição: %s%sMarca: %s%sModelo: %s%sNro. Serial: %s%s";
    static constexpr const char* kFormatoVeiculo =
        "Placa: %s%sAno: %04d%sMarca: %s%sModelo: %s%sRenavam: %s%s";
    // The " % 8s % 10s" of the item columns: the blank flag means nothing
    // to %s.
    static constexpr const char* kFormatoColunasItem = " %8s %10s";
    static constexpr const char* kObjetoConserto = "OBJETO DO CONSERTO";
    static constexpr const char* kDAVAnteriores = "DAV ANTERIORES";
    static constexpr const char* kItens = "ITENS";
    static constexpr const char* kCancelado = "-CANCELADO";
    static constexpr const char* kDAV = "DAV";
    static constexpr const char* kDAVOS = "DAV-OS";
    static constexpr const char* kDescricao = "DESCRIÇÃO";
    static constexpr const char* kQuantidade = "QTD";
    static constexpr const char* kValorTotal = "VLR TOTAL";
    static constexpr const char* kFormatoDescontos = "Descontos: %s%s";
    static constexpr const char* kFormatoTotal = "Total: %s%s";
};
