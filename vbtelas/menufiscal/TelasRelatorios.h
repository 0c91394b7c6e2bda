#pragma once
// Registers the report screens: the report factory's dialog maker and the
// till's issued-DAVs and payment-means dialogs in the screen factory.

void RegistraTelasRelatorios();
