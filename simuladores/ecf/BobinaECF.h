#pragma once
// The tape printer: the text of each part of a document as the printer
// prints it on its 48-column paper roll (Windows-1252, CR LF line ends).

#include <cstdint>
#include <string>

#include "simuladores/ecf/EstadoECF.h"

// The maker identity the printer reports and prints in its footer.
struct IdentidadeECF {
    std::string marca, modelo, tipo, versao;
};

class BobinaECF {
public:
    // Company lines, CNPJ/IE/IM, date, time and the document's counters.
    static std::string Cabecalho(const EstadoECF& e, uint32_t data, uint32_t hora,
                                 const std::string& contadores);
    static std::string Rodape(const EstadoECF& e, const IdentidadeECF& id, uint32_t data,
                              uint32_t hora);
    static std::string TituloCupom(const CupomECF& c);
    static std::string Item(const TotalizadoresECF& t, const ItemECF& i, size_t numero);
    static std::string DescontoItem(size_t numero, CY desconto);
    static std::string CancelamentoItem(const ItemECF& i, size_t numero);
    static std::string Totalizacao(const CupomECF& c);
    static std::string Pagamento(const PagamentoECF& p);
    static std::string Encerramento(const CupomECF& c, CY troco, const std::string& texto);
    static std::string CupomCancelado(const CupomECF& c);
    // The X reading and the Z reduction: every totaliser and counter.
    static std::string Leitura(const EstadoECF& e, const std::string& titulo,
                               uint32_t dataMovimento);
    static std::string LeituraMemoriaFiscal(const EstadoECF& e, uint32_t inicio, uint32_t fim,
                                            bool porCRZ, bool simplificada);
};
